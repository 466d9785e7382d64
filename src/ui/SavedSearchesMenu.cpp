/*
 * Fills a menu from the kept searches and carries out what is picked in it. Rebuild reads the
 * searches anew whenever the menu is about to open, and every entry captures its own copy of a
 * search or a name, so that it does not depend on the list that was read. Keeping and running go
 * through the session's RunCommand, while renaming and deleting act on SavedSearches directly. No
 * method refreshes the menu after a change, since the next opening reads the settings again.
 */
#include "ui/SavedSearchesMenu.h"

#include "controls/UiServices.h"
#include "model/SavedSearches.h"
#include "ui/IssueSession.h"
#include "ui/SavedSearchesTexts.h"

#include <QInputDialog>
#include <QMenu>

#include <algorithm>

namespace Texts = SavedSearchesTexts;

CSavedSearchesMenu::CSavedSearchesMenu(QWidget& window, CIssueSession& session)
    : QObject(&window), m_Window(window), m_Session(session), m_pMenu(new QMenu(Texts::Menu, &window)),
      m_pRenameMenu(new QMenu(Texts::Rename, m_pMenu)), m_pDeleteMenu(new QMenu(Texts::Delete, m_pMenu))
{
    m_pMenu->setObjectName(QStringLiteral("SavedSearchesMenu"));
    connect(m_pMenu, &QMenu::aboutToShow, this, &CSavedSearchesMenu::Rebuild);
    // A first fill, so that the menu has entries even before aboutToShow is first emitted.
    Rebuild();
}

void CSavedSearchesMenu::Rebuild()
{
    // clear() deletes the actions a menu owns, but a submenu's action belongs to the submenu, so
    // both submenus survive and are added again at the end.
    m_pMenu->clear();
    m_pRenameMenu->clear();
    m_pDeleteMenu->clear();
    m_pMenu->addAction(Texts::Keep, this, [this] { m_Session.RunCommand([this] { KeepSearch(); }); });
    m_pMenu->addSeparator();
    const std::vector<SavedSearch> searches = SavedSearches::Read();
    if (searches.empty())
        m_pMenu->addAction(Texts::NoneKept)->setEnabled(false);
    for (const SavedSearch& search : searches) {
        // The name is the user's own text: no "&" in it makes a shortcut.
        QString shown = search.name;
        // Only the label is changed: "R&D" becomes "R&&D", which is drawn as "R&D". Rename and
        // delete get the raw search.name, by which SavedSearches knows the entry.
        shown.replace(u'&', QStringLiteral("&&"));
        m_pMenu->addAction(shown, this,
                           [this, search] { m_Session.RunCommand([&] { m_Session.RunSavedSearch(search); }); });
        m_pRenameMenu->addAction(shown, this, [this, name = search.name] { RenameSearch(name); });
        m_pDeleteMenu->addAction(shown, this, [this, name = search.name] { DeleteSearch(name); });
    }
    m_pMenu->addSeparator();
    m_pMenu->addMenu(m_pRenameMenu)->setEnabled(!searches.empty());
    m_pMenu->addMenu(m_pDeleteMenu)->setEnabled(!searches.empty());
}

void CSavedSearchesMenu::KeepSearch()
{
    CIssueDataItem criteria;
    if (!m_Session.ReadCriteria(criteria)) {
        UiServices::ShowMessage(&m_Window, QMessageBox::Information, Texts::Caption, Texts::NoCriterion);
        return;
    }
    const QString name = AskName(Texts::KeepCaption, QString());
    if (name.isEmpty())
        return;
    // Read after the name was typed, so that a search kept since the menu opened counts too. The
    // comparison is exact: "Open" and "open" are two names.
    const std::vector<SavedSearch> kept = SavedSearches::Read();
    const bool taken = std::any_of(kept.begin(), kept.end(), [&name](const SavedSearch& s) { return s.name == name; });
    if (taken && !Ask(Texts::ReplaceKept.arg(name)))
        return;
    if (!SavedSearches::Save(SavedSearch::FromCriteria(name, criteria)))
        UiServices::ShowMessage(&m_Window, QMessageBox::Critical, Texts::Caption, Texts::NotWritten);
}

void CSavedSearchesMenu::RenameSearch(const QString& name)
{
    const QString newName = AskName(Texts::RenameCaption, name);
    // Cancel, a name of blanks alone and the unchanged name all end here without a message.
    if (newName.isEmpty() || newName == name)
        return;
    if (!SavedSearches::Rename(name, newName))
        UiServices::ShowMessage(&m_Window, QMessageBox::Warning, Texts::Caption, Texts::NameTaken.arg(newName));
}

void CSavedSearchesMenu::DeleteSearch(const QString& name)
{
    // Remove runs only after Yes; with Cancel the && stops before it and no error is shown.
    if (Ask(Texts::ConfirmDelete.arg(name)) && !SavedSearches::Remove(name))
        UiServices::ShowMessage(&m_Window, QMessageBox::Critical, Texts::Caption, Texts::NotWritten);
}

QString CSavedSearchesMenu::AskName(const QString& caption, const QString& proposed) const
{
    return QInputDialog::getText(&m_Window, caption, Texts::NameLabel, QLineEdit::Normal, proposed).trimmed();
}

bool CSavedSearchesMenu::Ask(const QString& question) const
{
    return UiServices::ShowMessage(&m_Window, QMessageBox::Question, Texts::Caption, question,
                                   QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}
