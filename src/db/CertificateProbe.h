#pragma once

#include <QString>

// The SHA-1 fingerprint ("AB:CD:...", the form the driver's TLSPEERFP takes) of the
// certificate that a MySQL/MariaDB server presents, read by a TLS handshake of the client's
// own that sends neither a user name nor a password: the server's greeting, the request to
// switch to TLS, the handshake, then the connection is closed. Empty when the server cannot be
// reached within timeoutMs or offers no TLS.
QString ProbeServerCertificate(const QString& host, const QString& port, int timeoutMs);

// True when text is a fingerprint in that form.
bool IsCertificateFingerprint(const QString& text);
