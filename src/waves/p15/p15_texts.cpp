#include "p15_texts.hpp"

namespace quorvane::p15 {

// The pages are short: the monologue types a character every 4 frames and holds each page two
// seconds, and all seven must show between 1200 and 2800.
const Pages kMonologue{
    "[noskip][s]So.[w:120][next] ",
    "[noskip][s]Three of us.[w:30] Still you stand.[w:120][next] ",
    "[noskip][s]You know[w:60] what we keep?[w:120][next] ",
    "[noskip][s]The Quorvane.[w:30] All of it.[w:120][next] ",
    "[noskip][s]It must[w:30] not break.[w:120][next] ",
    "[noskip][s]So we were[w:30] never three.[w:120][next] ",
    "[noskip][s]Four.[w:120] Look.",
};

// The fourth page comes apart as the view closes in on the rising silhouette and leaves it below.
const Pages kBreakingOff{
    "[noskip][s]No end.[w:120][next] ",
    "[noskip][s]A new guard.[w:130][next] ",
    "[noskip][s]He comes.[w:180][next] ",
    "[noskip][s]Zenk, sh▒w ░#%&@▓░▒▓# ▒░",
};

// Zenk speaks while the stage lights up around him; the short fifth page falls in the white flash.
const Pages kZenkArrives{
    "[noskip][s]Hello, everyone.[w:90][next] ",
    "[noskip][s]Sorry I'm late.[w:90][next] ",
    "[noskip][s]Vosk held on for me.[w:90][next] ",
    "[noskip][s]Rest now.[w:90][next] ",
    "[noskip][s]...[w:60][next] ",
    "[noskip][s]So. You.[w:90][next] ",
    "[noskip][s]You hurt us.[w:90][next] ",
    "[noskip][s]I mend.[w:90][next] ",
    "[noskip][s]Let's begin.",
};

const Pages kLastLine{
    "[noskip][nosound][s]Four of them now.[w:60] Hold on.",
};

}  // namespace quorvane::p15
