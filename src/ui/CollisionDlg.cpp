/*
 * Asks the user to settle a collision, with a read-only table of field, shown value and stored
 * value above three buttons. The constructor does all the work: it copies the rows' texts into
 * table items, so the list need not outlive the call. Each button closes the dialog through done()
 * with its Choice, which is what exec() then returns.
 */
#include "ui/CollisionDlg.h"

#include "ui/CollisionTexts.h"
#include "ui/DialogParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Texts = CollisionTexts;

CCollisionDlg::CCollisionDlg(quint32 issueId, const QList<Row>& rows, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Texts::Caption);
    auto* explanation = new QLabel(Texts::Explanation.arg(issueId));
    explanation->setWordWrap(true);

    auto* table = new QTableWidget(static_cast<int>(rows.size()), 3);
    table->setObjectName(QStringLiteral("fieldList"));
    table->setAccessibleName(Texts::FieldListName);
    explanation->setBuddy(table);
    table->setHorizontalHeaderLabels({Texts::ColumnField, Texts::ColumnShown, Texts::ColumnStored});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // setItem adds no rows, so the table gets its row count when it is made. The table owns the
    // items.
    for (int row = 0; row < rows.size(); ++row) {
        const Row& values = rows[row];
        table->setItem(row, 0, new QTableWidgetItem(values.field));
        table->setItem(row, 1, new QTableWidgetItem(values.shown));
        table->setItem(row, 2, new QTableWidgetItem(values.stored));
    }
    // Has to follow the filling, because the widths are measured from the cells' texts.
    table->resizeColumnsToContents();

    QPushButton* keepMine = NamedButton(Texts::KeepMine, QStringLiteral("keepMineButton"));
    QPushButton* takeTheirs = NamedButton(Texts::TakeTheirs, QStringLiteral("takeTheirsButton"));
    QPushButton* back = NamedButton(Texts::BackToEditing, QStringLiteral("backButton"));
    back->setDefault(true);
    connect(keepMine, &QPushButton::clicked, this, [this] { done(KeepMine); });
    connect(takeTheirs, &QPushButton::clicked, this, [this] { done(TakeTheirs); });
    // BackToEditing is 0, the same number as QDialog::Rejected, so Esc and the close box give this
    // result too. Renumbering Choice would break that.
    connect(back, &QPushButton::clicked, this, [this] { done(BackToEditing); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(keepMine);
    buttons->addWidget(takeTheirs);
    buttons->addWidget(back);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(table);
    layout->addLayout(buttons);
}
