// The client in German, as a user with a German locale sees it: the window's
// and the dialogs' texts, the dates of the notes and the attachment list, the
// sizes, and Qt's own buttons; with no translation for a locale, the texts
// stay as the source words them.

#include "app/Translations.h"
#include "model/IssueCodes.h"
#include "model/IssueDataItem.h"
#include "model/IssueNoteList.h"
#include "model/NoteContent.h"
#include "ui/AboutDlg.h"
#include "ui/ConnectionSettingsDlg.h"
#include "ui/FileSizeText.h"
#include "ui/IssueForm.h"
#include "ui/NotesText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <ctime>

namespace {

// 2026-03-08 14:20:05 UTC.
constexpr qint64 March8 = 1772979605;

// The note carries the fixed time March8, which the expected thread texts show as 14:20:05. Its
// size is the byte count of the encoded content, not the length of the text.
CIssueNoteList OneNote()
{
    CIssueNoteList notes;
    CIssueNoteItem note;
    CIssueUserItem author;
    author.SetFullName(QStringLiteral("Chen Wei"));
    note.SetAuthor(&author);
    note.m_timeModified = March8;
    const QByteArray content = NoteContentFromText(QStringLiteral("Fixed."));
    note.m_nSize = static_cast<quint32>(content.size());
    note.SetContent(&content);
    notes.Append(note);
    return notes;
}

// Only labels with a buddy count, that is, those that name an input field. The texts keep their &
// mnemonics, and their order is that of findChildren, so first() and mid(0, 3) in the tests depend
// on how a dialog arranges its labels.
QStringList LabelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    return texts;
}

void RemoveTranslators()
{
    // findChildren returns a list of its own, so deleting a translator does not disturb the loop.
    // Only translators that have the application as an ancestor are found.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    void UseLocale(const char* name)
    {
        // Translators left from an earlier test would still answer for a locale that has none: the
        // French test would see German texts.
        RemoveTranslators();
        // InstallTranslations takes no locale, so the default has to be set before the call.
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        InstallTranslations(*qApp);
    }

private slots:
    void initTestCase()
    {
        // The expected times are in UTC. In Berlin, an hour ahead on that date, a conversion to
        // local time would give 15:20:05. tzset makes the C library read the changed variable.
        qputenv("TZ", "UTC");
        tzset();
    }

    void cleanupTestCase() { RemoveTranslators(); }

    void theWindowSpeaksGerman()
    {
        UseLocale("de_DE");
        CIssueForm form;
        QCOMPARE(LabelTexts(form).first(), QStringLiteral("&Titel:"));
        QVERIFY(LabelTexts(form).contains(QStringLiteral("Hängt a&b von:")));
        // The attachments caption is a button, so LabelTexts does not return it.
        QCOMPARE(form.GetAttachmentsButton()->text(), QStringLiteral("&Anhänge:"));
        QCOMPARE(GetStatusText(StatusResolved), QStringLiteral("Gelöst"));
        QCOMPARE(GetImportanceText(ImportanceUrgent), QStringLiteral("Dringend"));
    }

    void theDialogsSpeakGerman()
    {
        UseLocale("de_DE");
        CAboutDlg about;
        QCOMPARE(about.windowTitle(), QStringLiteral("Über ..."));
        // The compiler joins the two literals, so the expected text follows the version number.
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("titleText"))->text(),
                 QStringLiteral("Quillet Version " QUILLET_VERSION));
        CConnectionSettingsDlg settings(nullptr);
        QCOMPARE(settings.windowTitle(), QStringLiteral("Verbindung zur Datenbank"));
        QCOMPARE(settings.findChild<QPushButton*>(QStringLiteral("quitButton"))->text(), QStringLiteral("Beenden"));
        QCOMPARE(LabelTexts(settings).mid(0, 3),
                 QStringList({QStringLiteral("&Server:"), QStringLiteral("&Port:"), QStringLiteral("&Datenbank:")}));
    }

    void qtsOwnTextsSpeakGerman()
    {
        UseLocale("de_DE");
        // This text belongs to Qt, so it needs Qt's own German translation besides the client's.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    void datesAndSizesFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("size");
        // 1536 bytes are 1536 / 1024 = 1.5 KiB, shown with two decimals and the locale's decimal
        // sign.
        QTest::newRow("German") << "de_DE"
                                << "Am 08. März 2026 um 14:20:05 schrieb Chen Wei:\n\nFixed.\n\n"
                                << "1,50 KiB";
        // The source's words, with the month in the locale's language.
        QTest::newRow("English") << "en_US"
                                 << "On March 08, 2026 at 14:20:05 Chen Wei wrote:\n\nFixed.\n\n"
                                 << "1.50 KiB";
        QTest::newRow("C") << "C"
                           << "On March 08, 2026 at 14:20:05 Chen Wei wrote:\n\nFixed.\n\n"
                           << "1.50 KiB";
    }

    void datesAndSizesFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, thread);
        QFETCH(QString, size);
        UseLocale(locale.toLatin1().constData());
        // Joining with an empty string means that the blank lines expected come from the entries
        // themselves.
        QCOMPARE(BuildNotesEntries(OneNote()).join(QString()), thread);
        QCOMPARE(FormatFileSize(1536), size);
        // One byte below 1 KiB the size is a bare number, with no unit and no thousands separator
        // in all three locales.
        QCOMPARE(FormatFileSize(1023), QStringLiteral("1023"));
    }

    void withoutATranslationTheTextsStayAsWritten()
    {
        UseLocale("fr_FR");
        CIssueForm form;
        QCOMPARE(LabelTexts(form).first(), QStringLiteral("Titl&e:"));
        QCOMPARE(GetStatusText(StatusResolved), QStringLiteral("Resolved"));
    }
};

// The macro creates the QApplication before the tests run, so qApp and the widgets can be used in
// them.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
