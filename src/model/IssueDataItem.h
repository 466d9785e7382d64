#pragma once

#include "model/IssueFileList.h"
#include "model/IssueNoteList.h"
#include "model/IssueUserItem.h"

#include <QString>

#include <optional>

// Status and importance codes; 0 means none chosen.
enum IssueStatus : quint32 {
    StatusAssigned = 1,
    StatusOpened,
    StatusNeedInfo,
    StatusNotABug,
    StatusResolved,
    StatusClosed
};
enum IssueImportance : quint32 {
    ImportanceLow = 1,
    ImportanceMedium,
    ImportanceHigh,
    ImportanceCritical,
    ImportanceUrgent
};

// One issue. It holds its own copies of its three users; its notes and
// attachments are filled only while it is the selected issue.
class CIssueDataItem {
public:
    CIssueDataItem() = default;
    CIssueDataItem(const CIssueDataItem&) = delete;
    CIssueDataItem& operator=(const CIssueDataItem&) = delete;

    QString GetTitle() const { return m_strTitle; }
    void SetTitle(QString text) { m_strTitle = std::move(text); }
    QString GetProduct() const { return m_strProduct; }
    void SetProduct(QString text) { m_strProduct = std::move(text); }
    QString GetComponent() const { return m_strComponent; }
    void SetComponent(QString text) { m_strComponent = std::move(text); }
    QString GetVersion() const { return m_strVersion; }
    void SetVersion(QString text) { m_strVersion = std::move(text); }
    QString GetPlatform() const { return m_strPlatform; }
    void SetPlatform(QString text) { m_strPlatform = std::move(text); }
    QString GetMilestone() const { return m_strMilestone; }
    void SetMilestone(QString text) { m_strMilestone = std::move(text); }
    QString GetDependencies() const { return m_strDependencies; }
    void SetDependencies(QString text) { m_strDependencies = std::move(text); }
    QString GetBlocks() const { return m_strBlocks; }
    QString GetDistribution() const { return m_strDistribution; }
    void SetDistribution(QString text) { m_strDistribution = std::move(text); }

    // Each holds a copy of the user given, or none for null.
    void SetReporter(const CIssueUserItem* user);
    void SetResolver(const CIssueUserItem* user);
    void SetConfirmer(const CIssueUserItem* user);
    // The copy held in that role, or null for none.
    const CIssueUserItem* GetReporter() const;
    CIssueUserItem* GetReporter();
    const CIssueUserItem* GetResolver() const;
    CIssueUserItem* GetResolver();
    const CIssueUserItem* GetConfirmer() const;
    CIssueUserItem* GetConfirmer();

    const CIssueFileList& GetFileList() const { return m_listFiles; }
    CIssueFileList& GetFileList() { return m_listFiles; }
    const CIssueNoteList& GetNoteList() const { return m_listNotes; }
    CIssueNoteList& GetNoteList() { return m_listNotes; }

    // Copies every field but the notes and attachments.
    void CopyFrom(const CIssueDataItem& other);

    // The user ids of the row as it was read, also of users the user list does not hold (whose
    // roles then hold none); 0 for an issue not read from the database.
    struct UserIds {
        quint32 reporter = 0;
        quint32 resolver = 0;
        quint32 confirmer = 0;
    };

    quint32 m_nID = 0;
    quint32 m_nStatus = 0;
    quint32 m_nImportance = 0;
    QString m_strBlocks;
    qint64 m_timeModified = 0;
    UserIds m_storedUserIds;

private:
    CIssueFileList m_listFiles;
    CIssueNoteList m_listNotes;
    QString m_strTitle;
    QString m_strProduct;
    QString m_strComponent;
    QString m_strVersion;
    QString m_strPlatform;
    QString m_strMilestone;
    std::optional<CIssueUserItem> m_pReporter;
    std::optional<CIssueUserItem> m_pResolver;
    std::optional<CIssueUserItem> m_pConfirmer;
    QString m_strDependencies;
    QString m_strDistribution;
};
