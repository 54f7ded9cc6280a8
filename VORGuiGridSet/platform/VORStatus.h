// Status values of the host: 32-bit signed, negative for failure.
#pragma once

#include <cstdint>

using VORStatus = std::int32_t;

inline constexpr VORStatus VOR_S_OK = 0;
inline constexpr VORStatus VOR_S_FALSE = 1;
inline constexpr VORStatus VOR_E_FAIL = static_cast<VORStatus>(0x80004005u);
inline constexpr VORStatus VOR_E_INVALIDARG = static_cast<VORStatus>(0x80070057u);

inline constexpr bool VORSucceeded(VORStatus status) { return status >= 0; }
inline constexpr bool VORFailed(VORStatus status) { return status < 0; }
