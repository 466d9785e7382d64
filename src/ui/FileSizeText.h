#pragma once

#include <QString>

// A file size for people: bytes below 1024, then KiB, MiB or GiB with two
// decimals (the user's locale's separator), each step dividing by 1024.
QString FormatFileSize(quint32 size);

// The widest text FormatFileSize gives ("1024.00 MiB"), for the width of a column.
QString WidestFileSize();
