/*
 * Finds one field by running the whole visitor walk with a finder that keeps the first matching
 * name outside lists and records. The walk is not cut short: later fields still arrive and are
 * dropped.
 */
#include "field_text.hpp"

#include "format.hpp"
#include "instance.hpp"

namespace qv {

namespace {

class TextFinder : public FieldVisitor {
public:
    explicit TextFinder(std::string_view wanted) : wanted_(wanted) {}
    std::string found;

    void number(const char* name, double v) override { take(name, formatNumber(v)); }
    void integer(const char* name, long long v) override { take(name, formatNumber(double(v))); }
    void flag(const char* name, bool v) override { take(name, v ? "true" : "false"); }
    void text(const char* name, std::string_view v) override { take(name, std::string(v)); }
    void choice(const char* name, long long v, std::string_view label) override {
        take(name, label.empty() ? formatNumber(double(v)) : std::string(label));
    }
    void none(const char* name) override { take(name, ""); }
    void beginList(const char*, size_t) override { ++depth_; }
    void beginRecord(const char*) override { ++depth_; }
    void end() override { --depth_; }

private:
    void take(const char* name, std::string value) {
        // depth_ counts the open lists and records, so a nested field of the same name is passed
        // over. done_ is kept apart from found because a matching field may itself give an empty
        // text.
        if (depth_ > 0 || done_ || name != wanted_) return;
        found = std::move(value);
        done_ = true;
    }
    // Only a view: the caller's text must outlive the finder.
    std::string_view wanted_;
    int depth_ = 0;
    bool done_ = false;
};

}  // namespace

std::string fieldText(const Instance& in, std::string_view name) {
    TextFinder finder(name);
    in.visitAll(finder);
    return finder.found;
}

}  // namespace qv
