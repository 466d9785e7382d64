#pragma once

#include "ui/CollisionDlg.h"

#include "model/IssueUpdate.h"

class CIssueDataItem;
class CIssueUserList;

// The rows of the collision dialog: each of fields, in their order, with the values of the issue
// as shown and as stored now, as the form words them.
QList<CCollisionDlg::Row> CollisionRows(const QList<IssueField>& fields, const CIssueDataItem& shown,
                                        const CIssueDataItem& stored, const CIssueUserList& users);

// The form's label of a field, without its colon.
QString FieldName(IssueField field);
