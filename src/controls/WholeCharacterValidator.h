#pragma once

#include <QValidator>

// Keeps every character of an edit whole: a half of a surrogate pair (left where the edit's
// length limit cut a pasted or typed text) is removed, so the edit never holds one.
class CWholeCharacterValidator : public QValidator {
public:
    explicit CWholeCharacterValidator(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& position) const override;
};
