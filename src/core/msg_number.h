// A receiver's own message enum turned into the number SendMsg carries: receivers name their
// numbers once in an enum class of their messages header, and the untyped SendMsg sees only this.
#pragma once
#include <type_traits>

template <class E>
requires std::is_enum_v<E>
constexpr int MsgNo(E msg) { return static_cast<int>(msg); }
