/*
 * Keeps the seven command buttons in step with the mode. SetUp applies one row of a fixed table to
 * them and to the form's attachments button, and a click emits Pressed with a number bound to the
 * button when it was made. That number stays the same when the caption changes, so a receiver has
 * to consult the mode to tell New from Insert or Exit from Cancel.
 */
#include "ui/CommandButtons.h"

#include "ui/QuilletDlgTexts.h"

#include <QPushButton>
#include <QShortcut>

#include <array>

namespace Texts = QuilletDlgTexts;

namespace {

// What each mode's set-up does to the buttons.
struct ModeSetup {
    bool attachments;
    bool refresh;
    bool search;
    bool newButton;
    // Captions are kept apart from the enabled flags, because a disabled button still shows one.
    Texts::Text newCaption;
    bool changeButton;
    Texts::Text changeCaption;
    bool saveAs;
    bool print;
    Texts::Text exitCaption;
};

// The mode's number picks the row, so the rows have to stay in the order of CommandMode, 0 to 3. A
// further mode needs a further row, as the index is not checked.
const ModeSetup& SetupOf(CommandMode mode)
{
    // The values follow the order of ModeSetup's fields. In the Change row, for example,
    // attachments and Refresh work, Search does not, New is disabled but keeps its caption, and
    // the Change button is enabled and reads Update.
    static const std::array<ModeSetup, 4> setups{{
        /* Browse */ {false, true, true, true, Texts::New, false, Texts::Change, false, false, Texts::Exit},
        /* New    */
        {false, true, false, true, Texts::Insert, false, Texts::ChangeInNewMode, false, false, Texts::Cancel},
        /* Change */ {true, true, false, false, Texts::New, true, Texts::Update, false, false, Texts::Cancel},
        /* View   */ {true, true, false, true, Texts::New, true, Texts::Change, true, true, Texts::Exit},
    }};
    return setups[static_cast<size_t>(mode)];
}

} // namespace

// Members are initialised in the order the class declares them, so the buttons are created in bar
// order, which is also Qt's default tab order.
CCommandButtons::CCommandButtons(QWidget& window, std::function<CommandMode()> currentMode)
    : QObject(&window), m_CurrentMode(std::move(currentMode)),
      m_pRefresh(AddButton(window, Texts::Refresh, "Refresh", Command::Refresh)),
      m_pSearch(AddButton(window, Texts::Search, "Search", Command::Search)),
      m_pNew(AddButton(window, Texts::New, "New", Command::New)),
      m_pChange(AddButton(window, Texts::Change, "Change", Command::Change)),
      m_pSaveAs(AddButton(window, Texts::SaveAs, "SaveAs", Command::SaveAs)),
      m_pPrint(AddButton(window, Texts::Print, "Print", Command::Print)),
      m_pExit(AddButton(window, Texts::Exit, "Exit", Command::Exit))
{
    // Tooltips are set once here; SetUp changes captions only, so a tip has to suit both meanings
    // of its button.
    const std::pair<QPushButton*, QString> tips[] = {
        {m_pRefresh, Texts::RefreshTip}, {m_pSearch, Texts::SearchTip}, {m_pNew, Texts::NewTip},
        {m_pChange, Texts::ChangeTip},   {m_pSaveAs, Texts::SaveAsTip}, {m_pPrint, Texts::PrintTip},
        {m_pExit, Texts::ExitTip},
    };
    for (const auto& [button, tip] : tips)
        button->setToolTip(tip);
    AddShortcuts(window);
}

// Reads the button itself, so the answer is that of the last SetUp.
bool CCommandButtons::CanRefresh() const
{
    return m_pRefresh->isEnabled();
}

QList<QPushButton*> CCommandButtons::Buttons() const
{
    return {m_pRefresh, m_pSearch, m_pNew, m_pChange, m_pSaveAs, m_pPrint, m_pExit};
}

// The window owns the button, while this object is the context of the connection, which ends with
// it.
QPushButton* CCommandButtons::AddButton(QWidget& window, const QString& caption, const char* name, int nCommand)
{
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(QLatin1StringView(name));
    // Enter never presses a button that lacks the focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, nCommand] { emit Pressed(nCommand); });
    return button;
}

void CCommandButtons::AddShortcuts(QWidget& window)
{
    // Each key presses its button, so the mode's rules (enabled or not) apply as to a click.
    const auto press = [this, &window](const QKeySequence& keys, const std::function<QPushButton*()>& button) {
        auto* shortcut = new QShortcut(keys, &window);
        // The function is copied into the connection and asked at each activation, so the button
        // is chosen by the mode of that moment and not by the one at construction.
        connect(shortcut, &QShortcut::activated, this, [button] {
            if (QPushButton* target = button(); target && target->isEnabled())
                target->click();
        });
    };
    // The lambdas below copy this one, since they run long after this method has returned and a
    // reference to it would dangle.
    const auto inMode = [this](CommandMode mode) { return m_CurrentMode() == mode; };
    press(QKeySequence(Qt::Key_F5), [this] { return m_pRefresh; });
    press(QKeySequence(Qt::CTRL | Qt::Key_F), [this] { return m_pSearch; });
    // New and Change are not the keys of Insert and Update: those are Ctrl+Return.
    press(QKeySequence(Qt::CTRL | Qt::Key_N), [=, this] { return !inMode(CommandMode::ModeNew) ? m_pNew : nullptr; });
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::Key_F2)})
        press(keys, [=, this] { return !inMode(CommandMode::ModeChange) ? m_pChange : nullptr; });
    press(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { return m_pSaveAs; });
    press(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { return m_pPrint; });
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        // Gives null in Browse and View mode, where there is nothing to insert or update, and the
        // key then does nothing.
        press(keys, [=, this]() -> QPushButton* {
            return inMode(CommandMode::ModeNew) ? m_pNew : inMode(CommandMode::ModeChange) ? m_pChange : nullptr;
        });
    }
}

// Sets every enabled flag and every caption that varies, so the result does not depend on the mode
// before. Actions that mirror the buttons have to be updated after this.
void CCommandButtons::SetUp(CommandMode mode, QPushButton& attachments)
{
    const ModeSetup& setup = SetupOf(mode);
    attachments.setEnabled(setup.attachments);
    m_pRefresh->setEnabled(setup.refresh);
    m_pSearch->setEnabled(setup.search);
    m_pNew->setEnabled(setup.newButton);
    m_pNew->setText(setup.newCaption);
    m_pChange->setEnabled(setup.changeButton);
    m_pChange->setText(setup.changeCaption);
    m_pSaveAs->setEnabled(setup.saveAs);
    m_pPrint->setEnabled(setup.print);
    // Enabled in each mode, so there is a way out of entering an issue as well as out of the
    // window.
    m_pExit->setEnabled(true);
    m_pExit->setText(setup.exitCaption);
}
