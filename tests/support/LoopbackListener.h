#pragma once

#include <QtGlobal>

// A listening socket on a free port of the loopback address, for the test
// servers that stand in for a database: the socket (-1 when none could be had)
// and the port it got.
struct LoopbackListener {
    int socket = -1;
    quint16 port = 0;
};

LoopbackListener ListenOnLoopback();
