#pragma once

// The end of the process gives its memory back to the system whole, so
// what the program frees piece by piece just before it (the hundreds of
// thousands of items of a large book's trees) only delays the end. Builds
// with the address or leak sanitizer free everything, so that their leak
// checks see all of it.
namespace ProcessEnd {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool FreesEverything = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
inline constexpr bool FreesEverything = true;
#else
inline constexpr bool FreesEverything = false;
#endif
#else
inline constexpr bool FreesEverything = false;
#endif

} // namespace ProcessEnd
