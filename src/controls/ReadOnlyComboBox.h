#pragma once

#include <QComboBox>

// A drop-down combo box whose value is chosen from its list only: its text field never takes
// typing, and while the box is disabled the field still shows the value in the normal text colour
// instead of the greyed look. setEditable() and setLineEdit() are hidden here because either would
// give the box a field that can be typed in (or none at all).
class CReadOnlyComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CReadOnlyComboBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    using QComboBox::setEditable;
    using QComboBox::setLineEdit;

    void OnEnable();
};
