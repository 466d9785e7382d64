/*
 * Builds one menu that serves both the button and PopUp, so an entry added later appears in both
 * places.
 */
#include "ui/WindowMenu.h"

#include "ui/QuilletDlgTexts.h"

#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace Texts = QuilletDlgTexts;

CWindowMenu::CWindowMenu(QWidget& window)
    : QObject(&window), m_pButton(new QToolButton(&window)), m_pMenu(new QMenu(&window))
{
    m_pButton->setObjectName(QStringLiteral("WindowMenu"));
    // The icon is read once, here, so a window icon set later does not reach the button.
    m_pButton->setIcon(window.windowIcon().isNull() ? window.style()->standardIcon(QStyle::SP_TitleBarMenuButton)
                                                    : window.windowIcon());
    m_pButton->setToolTip(Texts::WindowMenu);
    m_pButton->setAccessibleName(Texts::WindowMenu);
    m_pButton->setPopupMode(QToolButton::InstantPopup);
    m_pButton->setMenu(m_pMenu);
    m_pMenu->addAction(Texts::MenuMinimize, &window, &QWidget::showMinimized);
    m_pMenu->addAction(Texts::MenuClose, &window, &QWidget::close);
}

void CWindowMenu::AddEntry(const QString& text, const std::function<void()>& command)
{
    m_pMenu->addSeparator();
    // With this as the context object, the command is no longer called once the CWindowMenu is
    // gone.
    m_pMenu->addAction(text, this, command);
}

void CWindowMenu::PopUp(const QPoint& globalPosition)
{
    // popup() returns at once, unlike exec(); the chosen entry runs later.
    m_pMenu->popup(globalPosition);
}
