#pragma once
// Test data files built in code.

#include <cstddef>
#include <string>

namespace testsupport {

// A JSON list of `times` copies of `item` ("[item,item,...]").
inline std::string JsonListOf(const std::string& item, std::size_t times) {
    std::string list = "[";
    for (std::size_t i = 0; i < times; ++i) {
        list += (i ? "," : "") + item;
    }
    return list + "]";
}

}  // namespace testsupport
