#include "ui/CommandButtons.h"

#include "ui/QuilletDlgTexts.h"

#include <QPushButton>

#include <array>

namespace Texts = QuilletDlgTexts;

namespace {

// What each mode's set-up does to the buttons.
struct ModeSetup {
    bool attachments;
    bool refresh;
    bool search;
    bool newButton;
    Texts::Text newCaption;
    bool changeButton;
    Texts::Text changeCaption;
    bool saveAs;
    bool print;
    Texts::Text exitCaption;
};

const ModeSetup& SetupOf(CommandMode mode)
{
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

CCommandButtons::CCommandButtons(QWidget& window)
    : QObject(&window), m_pRefresh(AddButton(window, Texts::Refresh, "Refresh", Command::Refresh)),
      m_pSearch(AddButton(window, Texts::Search, "Search", Command::Search)),
      m_pNew(AddButton(window, Texts::New, "New", Command::New)),
      m_pChange(AddButton(window, Texts::Change, "Change", Command::Change)),
      m_pSaveAs(AddButton(window, Texts::SaveAs, "SaveAs", Command::SaveAs)),
      m_pPrint(AddButton(window, Texts::Print, "Print", Command::Print)),
      m_pExit(AddButton(window, Texts::Exit, "Exit", Command::Exit))
{
    const std::pair<QPushButton*, QString> tips[] = {
        {m_pRefresh, Texts::RefreshTip}, {m_pSearch, Texts::SearchTip}, {m_pNew, Texts::NewTip},
        {m_pChange, Texts::ChangeTip},   {m_pSaveAs, Texts::SaveAsTip}, {m_pPrint, Texts::PrintTip},
        {m_pExit, Texts::ExitTip},
    };
    for (const auto& [button, tip] : tips)
        button->setToolTip(tip);
}

bool CCommandButtons::CanRefresh() const
{
    return m_pRefresh->isEnabled();
}

QList<QPushButton*> CCommandButtons::Buttons() const
{
    return {m_pRefresh, m_pSearch, m_pNew, m_pChange, m_pSaveAs, m_pPrint, m_pExit};
}

QPushButton* CCommandButtons::Button(int nCommand) const
{
    switch (nCommand) {
    case Command::Refresh: return m_pRefresh;
    case Command::Search: return m_pSearch;
    case Command::New: return m_pNew;
    case Command::Change: return m_pChange;
    case Command::SaveAs: return m_pSaveAs;
    case Command::Print: return m_pPrint;
    case Command::Exit: return m_pExit;
    default: return nullptr;
    }
}

QPushButton* CCommandButtons::AddButton(QWidget& window, const QString& caption, const char* name, int nCommand)
{
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(QLatin1StringView(name));
    // Enter never presses a button that lacks the focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, nCommand] { emit Pressed(nCommand); });
    return button;
}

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
    m_pExit->setEnabled(true);
    m_pExit->setText(setup.exitCaption);
}
