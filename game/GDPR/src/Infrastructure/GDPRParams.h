/*
 * Holds a single key string, shared as a compile-time constant.
 */
#pragma once

namespace quillon::GDPRParams {

inline constexpr auto GDPRVersionKey = "PolicyVersion";

}  // namespace quillon::GDPRParams
