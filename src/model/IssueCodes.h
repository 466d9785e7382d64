#pragma once

#include <QString>

// The texts of the status and importance codes; any other value gives " ".
// Index i of the form's boxes is code i, so the boxes list these from 0 upward.
QString GetStatusText(quint32 status);
QString GetImportanceText(quint32 importance);

inline constexpr quint32 StatusCodeCount = 7;     // 0 (none) to 6
inline constexpr quint32 ImportanceCodeCount = 6; // 0 (none) to 5
