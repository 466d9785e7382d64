/*
 * Builds the About box and fits it to its text. The constructor makes the widgets and the grid,
 * then calls OnInitDialog, which fills the title from the program file's version strings and sets
 * the disclaimer. FitDisclaimer comes last, because the height it works out depends on the font
 * and the text set just before. The grid then holds the dialog to the size its contents ask for.
 */
#include "ui/AboutDlg.h"

#include "platform/ModuleVersion.h"
#include "ui/AboutTexts.h"
#include "ui/DialogParts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace {

constexpr int IconSize = 32;
// Wide enough for the disclaimer's longest words and a comfortable measure.
constexpr int DisclaimerColumns = 56;

QFont TitleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels does not change with the screen's logical resolution, as one in points
    // would. The style hint guides the choice of another face where Arial is missing.
    font.setPixelSize(16);
    font.setWeight(QFont::Bold);
    return font;
}

// The fixed pitch matters to FitDisclaimer, which takes the width of one M for every column.
QFont TextFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

QLabel* CentredText(const QString& text, const QString& name)
{
    QLabel* label = CentredLabel(text);
    label->setObjectName(name);
    // Without this QLabel guesses the format and could take text that looks like markup for rich
    // text; the title comes from the program file's strings.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent), m_pTitleText(CentredText(QString(), QStringLiteral("titleText"))),
      m_pCopyrightText(CentredText(AboutTexts::Copyright, QStringLiteral("copyrightText"))),
      m_pDisclaimerEdit(new QTextEdit)
{
    setWindowTitle(AboutTexts::Caption);

    auto* icon = new QLabel;
    // The dialog sets no icon of its own, so this is the one inherited from its parent or the
    // application.
    icon->setPixmap(windowIcon().pixmap(IconSize, IconSize));
    QPushButton* okButton = NamedButton(AboutTexts::Ok, QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    m_pDisclaimerEdit->setObjectName(QStringLiteral("disclaimerEdit"));
    m_pDisclaimerEdit->setAccessibleName(AboutTexts::DisclaimerName);
    m_pDisclaimerEdit->setReadOnly(true);
    m_pDisclaimerEdit->setFrameShape(QFrame::NoFrame);
    m_pDisclaimerEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pDisclaimerEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pDisclaimerEdit->setWordWrapMode(QTextOption::WordWrap);
    // On the dialog's own background, in any palette.
    m_pDisclaimerEdit->viewport()->setAutoFillBackground(false);
    QPalette colours = m_pDisclaimerEdit->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    m_pDisclaimerEdit->setPalette(colours);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_pTitleText, 0, 1);
    grid->addWidget(m_pCopyrightText, 1, 1);
    grid->addWidget(okButton, 0, 2, Qt::AlignTop);
    grid->addWidget(m_pDisclaimerEdit, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    // Keeps the dialog at its size hint, so it follows the fixed size of the disclaimer edit and
    // cannot be resized by hand.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    OnInitDialog();
    okButton->setFocus();
}

void CAboutDlg::OnInitDialog()
{
    CModuleVersion version;
    version.ReadVersionResource(QCoreApplication::applicationFilePath());
    const QString product = version.QueryString(QStringLiteral("ProductName"));
    const QString fileVersion = version.QueryString(QStringLiteral("FileVersion"));
    m_pTitleText->setFont(TitleFont());
    m_pTitleText->setText(product + AboutTexts::VersionSeparator + fileVersion);
    m_pDisclaimerEdit->setFont(TextFont());
    m_pDisclaimerEdit->setPlainText(AboutTexts::Disclaimer);
    FitDisclaimer();
}

void CAboutDlg::FitDisclaimer()
{
    const QFontMetrics metrics(m_pDisclaimerEdit->font());
    const QTextDocument* document = m_pDisclaimerEdit->document();
    const int frames = 2 * m_pDisclaimerEdit->frameWidth();
    // With an M 7 pixels wide, a document margin of 4 and no frame, this is 7 * 56 + 2 * 4 + 0 =
    // 400.
    const int width = metrics.horizontalAdvance(QLatin1Char('M')) * DisclaimerColumns +
                      2 * static_cast<int>(document->documentMargin()) + frames;
    // Laid out apart from the edit, which lays its own document out for the viewport it has now.
    const std::unique_ptr<QTextDocument> measured(document->clone());
    // Line breaks and line height depend on the font, so the copy must be measured in the edit's
    // own.
    measured->setDefaultFont(m_pDisclaimerEdit->font());
    measured->setTextWidth(width - frames);
    // The document's height includes its margins, so only the frames are added. The cast drops a
    // fraction of a pixel and the 1 makes up for it; a height too small would cut off the last
    // line with no way to scroll to it.
    m_pDisclaimerEdit->setFixedSize(width, static_cast<int>(measured->size().height()) + frames + 1);
}
