/*
 * Wraps the window's commands in actions that hold no rules of their own. Target maps an action
 * and a mode to the button that stands for it, or to null; Trigger clicks that button, and
 * FollowButtons copies its enabled state to the action. So the buttons have to be set up for a
 * mode before FollowButtons is called with it.
 */
#include "ui/CommandActions.h"

#include "ui/CommandButtons.h"
#include "ui/QuilletDlgTexts.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

namespace Texts = QuilletDlgTexts;

// Calls currentMode before it returns, so the function and the buttons have to be usable by then.
CCommandActions::CCommandActions(QWidget& window, const CCommandButtons& buttons, QPushButton& attachments,
                                 std::function<CommandMode()> currentMode)
    : QObject(&window), m_Buttons(buttons), m_Attachments(attachments), m_CurrentMode(std::move(currentMode))
{
    using Keys = QList<QKeySequence>;
    // In the order of Id.
    Add(window, Id::Refresh, Texts::Refresh, {Qt::Key_F5}, "RefreshAction");
    Add(window, Id::Search, Texts::Search, {Qt::CTRL | Qt::Key_F}, "SearchAction");
    Add(window, Id::New, Texts::New, {Qt::CTRL | Qt::Key_N}, "NewAction");
    Add(window, Id::Change, Texts::Change, Keys{Qt::CTRL | Qt::Key_E, Qt::Key_F2}, "ChangeAction");
    // Return is the main key, Enter the one on the number pad; Qt tells them apart.
    Add(window, Id::Store, Texts::Store, Keys{Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}, "StoreAction");
    Add(window, Id::Cancel, Texts::Cancel, {Qt::Key_Escape}, "CancelAction");
    Add(window, Id::Attachments, Texts::AttachmentsCommand, {}, "AttachmentsAction");
    Add(window, Id::SaveAs, Texts::SaveAs, {Qt::CTRL | Qt::Key_S}, "SaveAsAction");
    Add(window, Id::Print, Texts::Print, {Qt::CTRL | Qt::Key_P}, "PrintAction");
    Add(window, Id::PrintPreview, Texts::PrintPreview, {Qt::CTRL | Qt::SHIFT | Qt::Key_P}, "PrintPreviewAction");
    Add(window, Id::Quit, Texts::Quit, {Qt::CTRL | Qt::Key_Q}, "QuitAction");
    Add(window, Id::Settings, Texts::MenuSettings, {}, "SettingsAction");
    Add(window, Id::About, Texts::MenuAbout, {}, "AboutAction");
    // Until the user and the issues are read, there are no settings to change.
    Get(Id::Settings)->setEnabled(false);
    FollowButtons(m_CurrentMode());
}

// Uses the id's number as the index, which holds only while the constructor adds the actions in
// the enum's order, one for each id.
QAction* CCommandActions::Get(Id id) const
{
    return m_Actions.at(static_cast<qsizetype>(id));
}

// Appends to m_Actions, so the place of the call decides which id Get finds the action under.
QAction* CCommandActions::Add(QWidget& window, Id id, const QString& text, const QList<QKeySequence>& keys,
                              const char* name)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1StringView(name));
    action->setShortcuts(keys);
    // The keys work wherever the focus is in the window, also while the toolbar is hidden.
    window.addAction(action);
    connect(action, &QAction::triggered, this, [this, id] { Trigger(id); });
    m_Actions.append(action);
    return action;
}

// New and Change buttons serve two actions each. In Change mode, for example, Store maps to the
// Change button, which then reads Update, while the Change action maps to nothing, so it cannot
// store by accident.
QPushButton* CCommandActions::Target(Id id, CommandMode mode) const
{
    const bool editing = mode == CommandMode::ModeNew || mode == CommandMode::ModeChange;
    switch (id) {
    case Id::Refresh: return m_Buttons.Button(Command::Refresh);
    case Id::Search: return m_Buttons.Button(Command::Search);
    case Id::New: return mode != CommandMode::ModeNew ? m_Buttons.Button(Command::New) : nullptr;
    case Id::Change: return mode != CommandMode::ModeChange ? m_Buttons.Button(Command::Change) : nullptr;
    case Id::Store:
        return mode == CommandMode::ModeNew      ? m_Buttons.Button(Command::New)
               : mode == CommandMode::ModeChange ? m_Buttons.Button(Command::Change)
                                                 : nullptr;
    // Exit is Cancel while an issue is entered.
    case Id::Cancel: return editing ? m_Buttons.Button(Command::Exit) : nullptr;
    case Id::Attachments: return &m_Attachments;
    case Id::SaveAs: return m_Buttons.Button(Command::SaveAs);
    // The preview works where Print does.
    case Id::Print:
    case Id::PrintPreview: return m_Buttons.Button(Command::Print);
    // No button stands for these, so Trigger does nothing for them and their own listeners act on
    // the triggered signal.
    case Id::Quit:
    case Id::Settings:
    case Id::About: break;
    }
    return nullptr;
}

// Asks for the mode and the button's state at this moment, since the action's own state is only as
// fresh as the last FollowButtons.
void CCommandActions::Trigger(Id id)
{
    QPushButton* target = Target(id, m_CurrentMode());
    if (!target || !target->isEnabled())
        return;
    // Print's button only tells whether a preview is allowed; clicking it would send Print
    // instead.
    if (id == Id::PrintPreview)
        emit Pressed(Command::PrintPreview);
    else
        target->click();
}

// Quit, Settings and About are left out: they have no target, so this loop would disable them.
void CCommandActions::FollowButtons(CommandMode mode)
{
    for (const Id id : {Id::Refresh, Id::Search, Id::New, Id::Change, Id::Store, Id::Cancel, Id::Attachments,
                        Id::SaveAs, Id::Print, Id::PrintPreview}) {
        const QPushButton* target = Target(id, mode);
        Get(id)->setEnabled(target && target->isEnabled());
    }
    Get(Id::Store)->setText(mode == CommandMode::ModeNew      ? Texts::Insert
                            : mode == CommandMode::ModeChange ? Texts::Update
                                                              : Texts::Store);
}
