// The time line of chemistry, one screen line a text.
#pragma once

// clang-format off
inline constexpr const char* TimeLine[] = {
  " 2000 B.C. Bronze used by the Egyptians",
};
// clang-format on
