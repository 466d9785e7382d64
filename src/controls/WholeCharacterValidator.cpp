/*
 * Removes unpaired surrogates from the text in place, then accepts whatever is left.
 */
#include "controls/WholeCharacterValidator.h"

QValidator::State CWholeCharacterValidator::validate(QString& input, int& position) const
{
    for (qsizetype i = 0; i < input.size();) {
        if (input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate()) {
            i += 2;
        } else if (input[i].isSurrogate()) {
            input.remove(i, 1);
            // A unit removed left of the caret pulls it back one.
            if (i < position)
                --position;
        } else {
            ++i;
        }
    }
    return Acceptable;
}
