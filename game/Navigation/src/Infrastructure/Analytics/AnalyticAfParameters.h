#pragma once

/// The parameters of attribution events.
namespace quillon::AnalyticAfParameters {

inline constexpr auto CustomerUserId = "af_customer_user_id";
inline constexpr auto RegistrationMethod = "af_registration_method";
inline constexpr auto AdFormat = "AdFormat";

}  // namespace quillon::AnalyticAfParameters
