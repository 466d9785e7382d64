#pragma once

#include <QString>

// A file size for people: bytes below 1024, then KB, MB or GB with two decimals
// (a point as separator), each step dividing by 1024.
QString FormatFileSize(quint32 size);
