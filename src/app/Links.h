#pragma once
// The product web site. The dictionary's site address (term 229) is this
// address in every language, with a language path for some; the fatal
// error window's help link uses it as it stands.

namespace links {

inline constexpr char kSite[] = "http://www.tarvenix.example";

} // namespace links
