// Upper-casing and splitting UTF-8 text, character by character.
#pragma once
#include <string>
#include <vector>

namespace kv {

// Each character to its single upper-case form (é to É); characters without
// one, such as ß, stay as they are, so the number of characters never changes.
// Invalid UTF-8 bytes are kept as they are.
std::string upperCase(const std::string& text);

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(const std::string& text);

std::size_t characterCount(const std::string& text);

}  // namespace kv
