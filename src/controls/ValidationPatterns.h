#pragma once

#include <QString>

// Patterns of the filtered fields, in Perl syntax. Every backslash belongs to the pattern.

// One e-mail address, not anchored: the building block of EmailListPattern.
extern const QString EmailAddressPattern;
// One e-mail address, anchored ("My e-mail").
extern const QString StrictEmailAddressPattern;
// One or more addresses separated by single spaces ("CC List").
extern const QString EmailListPattern;
// One or more positive numbers without leading zeros, separated by single spaces ("Depends on").
extern const QString IdListPattern;
