#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>

// Debian's chromium, headless, with a scratch profile that lives as long as
// this object: it opens a page and hands back the document as the browser
// holds it once the page has loaded.
class HeadlessBrowser {
public:
    struct Dump {
        QByteArray dom;
        // Empty when the browser ran to its end; otherwise what went wrong.
        QString problem;
    };

    // The whole run, from launch to exit, is bounded by limit; a browser that
    // overruns it is killed and the dump names the overrun.
    Dump DumpDom(const QUrl& page, std::chrono::seconds limit) const;
};
