// The standard streams as the program was started with them. One that was closed
// (`zelvane --help >&-`) leaves its number free, and the next file the program opened would
// take it: what was meant for the terminal would go into that file. Claim() runs first in
// main, before anything opens a descriptor, and puts /dev/null in each closed one; what the
// program then writes there is lost harmlessly, and WasClosed() lets the command line say that
// the stream is closed rather than report success.
#pragma once

namespace StandardStreams {

void Claim() noexcept;

// descriptor: 0, 1 or 2.
bool WasClosed(int descriptor) noexcept;

} // namespace StandardStreams
