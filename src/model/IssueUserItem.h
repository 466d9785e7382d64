/*
 * Holds a user's id, name, address and notification flag as plain values, so an assignment copies
 * the whole user.
 */
#pragma once

#include <QString>

// One row of IssueUser: a person that issues, notes and attachments refer to.
class CIssueUserItem {
public:
    // CopyIntoElement calls this to refresh a list's element.
    void CopyFrom(const CIssueUserItem& other) { *this = other; }

    quint32 GetID() const { return m_nID; }
    void SetID(quint32 id) { m_nID = id; }
    QString GetFullName() const { return m_strFullName; }
    void SetFullName(const QString& name) { m_strFullName = name; }
    QString GetEmailAddress() const { return m_strEmailAddress; }
    void SetEmailAddress(const QString& address) { m_strEmailAddress = address; }
    bool GetNotification() const { return m_bNotification; }
    void SetNotification(bool notification) { m_bNotification = notification; }

    // Stays 0 until a row's id is written into it; the placeholder in the user list keeps 0.
    quint32 m_nID = 0;

private:
    QString m_strFullName;
    QString m_strEmailAddress;
    bool m_bNotification = false;
};
