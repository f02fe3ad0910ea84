#pragma once

namespace zt::app {

// Raises the soft limit of open files to the hard one (at most the kernel's
// fs.nr_open, as an unlimited hard limit cannot be the soft one), as a
// server or a load tester that holds many links does. A limit that cannot be
// raised stays as it is: one line on stderr, prefixed by `program`, and the
// program goes on. Called from a program's main() only, never from what
// tests link, since a test may lower the limit on purpose.
void RaiseOpenFileLimit(const char* program);

}  // namespace zt::app
