#pragma once
#include <string>

namespace qv {

// The default number format: whole numbers without decimals, others with two.
std::string formatNumber(double v);

// Number equality with the small tolerance the game uses, so fades stepping by 0.05 reach 0.
constexpr double kEpsilon = 1e-5;
inline bool nearlyEqual(double a, double b) {
    return a - b < kEpsilon && b - a < kEpsilon;
}

std::u32string utf8ToU32(const std::string& s);
std::string u32ToUtf8(const std::u32string& s);

}  // namespace qv
