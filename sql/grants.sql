-- The rights a member's account needs in a Quillet database, and no others:
-- users and issues are read, added and changed, notes are read and added,
-- attachments are read, added and deleted; the search index and the history
-- are only read (the server's triggers write them, with the rights of the
-- account that ran sql/schema.sql). The administrator creates the
-- account, then runs this file with the database and the account filled in:
--
--   sed -e 's/__DATABASE__/Quillet/g' -e "s/__ACCOUNT__/'ada'@'%'/g" sql/grants.sql | sudo mariadb

GRANT SELECT, INSERT, UPDATE ON `__DATABASE__`.`IssueUser` TO __ACCOUNT__;
GRANT SELECT, INSERT, UPDATE ON `__DATABASE__`.`IssueData` TO __ACCOUNT__;
GRANT SELECT, INSERT ON `__DATABASE__`.`IssueNote` TO __ACCOUNT__;
GRANT SELECT, INSERT, DELETE ON `__DATABASE__`.`IssueFile` TO __ACCOUNT__;
GRANT SELECT ON `__DATABASE__`.`IssueSearchGram` TO __ACCOUNT__;
GRANT SELECT ON `__DATABASE__`.`IssueSearchPosition` TO __ACCOUNT__;
GRANT SELECT ON `__DATABASE__`.`IssueSearchState` TO __ACCOUNT__;
GRANT SELECT ON `__DATABASE__`.`IssueHistory` TO __ACCOUNT__;
