#pragma once

#include <QtGlobal>

namespace kit::templating {

/// What one render may spend, whatever its view holds. In a release build, the defaults stop a
/// runaway within about a second and a quarter of a gigabyte, and let through a table of a million
/// cells, 300,000 rows of three cells each (5.4 million steps), or 20 million characters.
struct Limits {
    /// A token rendered, an item of a section or of a text form, half a view searched for a name
    /// and a value read through a getter or a callable are a step each. A token parsed is eight, an
    /// item that Qt reads through a view of its container three, and a value read that holds its
    /// data alone, as one made or copied by the read does, one more for each four of its items or
    /// 256 of its characters. Each step takes about as long as any other, some 100 to 200 ns.
    qsizetype steps = 5'600'000;
    /// Characters written, wherever they are written: what a lambda renders counts there and again
    /// where the lambda's result is written, and so does the text that a lambda is handed.
    qsizetype characters = 32'000'000;
    /// Bytes held at once: the output so far, each lambda's text and output in progress, and each
    /// template whose tokens are in use, the outermost one included.
    qsizetype memory = 256 << 20;
};

} // namespace kit::templating
