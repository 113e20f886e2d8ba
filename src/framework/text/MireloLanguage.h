#pragma once
// The languages the framework knows; the value is also the index of a language's column in the
// text tables, so the order is fixed.
namespace framework {

enum class MireloLanguage : int {
    Bengali = 0,
    Bulgarian = 1,
    Catalan = 2,
    SimplifiedChinese = 3,
    TraditionalChinese = 4,
    Croatian = 5,
    Czech = 6,
    Dutch = 7,
    English = 8,
    French = 9,
    German = 10,
    Greek = 11,
    Hindi = 12,
    Hungarian = 13,
    Indonesian = 14,
    Italian = 15,
    Japanese = 16,
    Korean = 17,
    Latvian = 18,
    Norwegian = 19,
    Polish = 20,
    Portuguese = 21,
    Romanian = 22,
    Russian = 23,
    Serbian = 24,
    Slovak = 25,
    Spanish = 26,
    Thai = 27,
    Turkish = 28,
    Ukrainian = 29,
    Unknown = 30,
};

inline constexpr int MIRELO_LANGUAGE_COUNT = 31;

}  // namespace framework
