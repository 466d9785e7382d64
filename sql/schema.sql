-- The four tables of a Quillet database. Every INSERT of the client lists its
-- values by position, so the column order is part of the contract.
-- Collation utf8mb4_unicode_520_ci: the older utf8mb4_unicode_ci weighs every
-- character outside the Basic Multilingual Plane alike, so names that differ
-- only in such a character would compare equal.

CREATE TABLE IF NOT EXISTS `IssueUser` (
    `id`           INT UNSIGNED NOT NULL AUTO_INCREMENT,
    `fullname`     VARCHAR(255) NOT NULL DEFAULT '',
    `emailaddr`    VARCHAR(255) NOT NULL DEFAULT '',
    `notification` INT UNSIGNED NOT NULL DEFAULT 0,
    PRIMARY KEY (`id`),
    KEY `fullname` (`fullname`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci;

CREATE TABLE IF NOT EXISTS `IssueData` (
    `id`           INT UNSIGNED NOT NULL AUTO_INCREMENT,
    `title`        VARCHAR(255) NOT NULL DEFAULT '',
    `product`      VARCHAR(255) NOT NULL DEFAULT '',
    `component`    VARCHAR(255) NOT NULL DEFAULT '',
    `version`      VARCHAR(255) NOT NULL DEFAULT '',
    `platform`     VARCHAR(255) NOT NULL DEFAULT '',
    `status`       INT UNSIGNED NOT NULL DEFAULT 0,
    `importance`   INT UNSIGNED NOT NULL DEFAULT 0,
    `milestone`    VARCHAR(255) NOT NULL DEFAULT '',
    `reporter_id`  INT UNSIGNED NOT NULL DEFAULT 0,
    `resolver_id`  INT UNSIGNED NOT NULL DEFAULT 0,
    `confirmer_id` INT UNSIGNED NOT NULL DEFAULT 0,
    `dependencies` VARCHAR(255) NOT NULL DEFAULT '',
    `distribution` VARCHAR(255) NOT NULL DEFAULT '',
    `modified`     DATETIME NOT NULL,
    PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci;

CREATE TABLE IF NOT EXISTS `IssueNote` (
    `id`        INT UNSIGNED NOT NULL AUTO_INCREMENT,
    `issue_id`  INT UNSIGNED NOT NULL,
    `author_id` INT UNSIGNED NOT NULL,
    `notesize`  INT UNSIGNED NOT NULL,
    `modified`  DATETIME NOT NULL,
    `content`   LONGBLOB,
    PRIMARY KEY (`id`),
    KEY `issue_modified` (`issue_id`, `modified`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci;

CREATE TABLE IF NOT EXISTS `IssueFile` (
    `id`        INT UNSIGNED NOT NULL AUTO_INCREMENT,
    `issue_id`  INT UNSIGNED NOT NULL,
    `author_id` INT UNSIGNED NOT NULL,
    `filename`  VARCHAR(255) NOT NULL DEFAULT '',
    `filesize`  INT UNSIGNED NOT NULL,
    `modified`  DATETIME NOT NULL,
    `content`   LONGBLOB,
    PRIMARY KEY (`id`),
    KEY `issue_modified` (`issue_id`, `modified`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci;

-- The history of every issue, written by the server itself: the triggers below
-- add a row for each field an UPDATE changed, for each new or removed issue,
-- note and attachment, with the account that made the change and the server's
-- time. The triggers run with their definer's rights (the administrator who
-- runs this file), so a member's account needs, and gets, SELECT only, and
-- every client is recorded, also one that knows nothing of this table. Running
-- this file again on an existing database adds what is missing and leaves the
-- four tables and their rows as they are. On a Galera cluster a trigger fires
-- on the node that took the write; the other nodes apply its rows.
CREATE TABLE IF NOT EXISTS `IssueHistory` (
    `id`        INT UNSIGNED NOT NULL AUTO_INCREMENT,
    `issue_id`  INT UNSIGNED NOT NULL,
    `field`     VARCHAR(32) NOT NULL,
    `old_value` TEXT NULL,
    `new_value` TEXT NULL,
    `account`   VARCHAR(400) NOT NULL,
    `changed`   DATETIME NOT NULL,
    PRIMARY KEY (`id`),
    KEY `issue_id` (`issue_id`, `id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_520_ci;

-- Values are taken as their bytes: compared byte for byte (a change of case or of
-- trailing spaces counts), and free of the collations of the sessions involved.
CREATE OR REPLACE TRIGGER `IssueHistory_IssueData_update` AFTER UPDATE ON `IssueData` FOR EACH ROW
    INSERT INTO `IssueHistory` (`issue_id`, `field`, `old_value`, `new_value`, `account`, `changed`)
    SELECT NEW.`id`, `field`, `old_value`, `new_value`, USER(), NOW() FROM (
        SELECT 'title' AS `field`, BINARY OLD.`title` AS `old_value`, BINARY NEW.`title` AS `new_value`
        UNION ALL SELECT 'product', BINARY OLD.`product`, BINARY NEW.`product`
        UNION ALL SELECT 'component', BINARY OLD.`component`, BINARY NEW.`component`
        UNION ALL SELECT 'version', BINARY OLD.`version`, BINARY NEW.`version`
        UNION ALL SELECT 'platform', BINARY OLD.`platform`, BINARY NEW.`platform`
        UNION ALL SELECT 'status', BINARY OLD.`status`, BINARY NEW.`status`
        UNION ALL SELECT 'importance', BINARY OLD.`importance`, BINARY NEW.`importance`
        UNION ALL SELECT 'milestone', BINARY OLD.`milestone`, BINARY NEW.`milestone`
        UNION ALL SELECT 'reporter_id', BINARY OLD.`reporter_id`, BINARY NEW.`reporter_id`
        UNION ALL SELECT 'resolver_id', BINARY OLD.`resolver_id`, BINARY NEW.`resolver_id`
        UNION ALL SELECT 'confirmer_id', BINARY OLD.`confirmer_id`, BINARY NEW.`confirmer_id`
        UNION ALL SELECT 'dependencies', BINARY OLD.`dependencies`, BINARY NEW.`dependencies`
        UNION ALL SELECT 'distribution', BINARY OLD.`distribution`, BINARY NEW.`distribution`
        UNION ALL SELECT 'modified', BINARY OLD.`modified`, BINARY NEW.`modified`
    ) AS `changes`
    WHERE NOT (`old_value` <=> `new_value`);

CREATE OR REPLACE TRIGGER `IssueHistory_IssueData_insert` AFTER INSERT ON `IssueData` FOR EACH ROW
    INSERT INTO `IssueHistory` (`issue_id`, `field`, `old_value`, `new_value`, `account`, `changed`)
    VALUES (NEW.`id`, 'created', NULL, NEW.`title`, USER(), NOW());

CREATE OR REPLACE TRIGGER `IssueHistory_IssueData_delete` AFTER DELETE ON `IssueData` FOR EACH ROW
    INSERT INTO `IssueHistory` (`issue_id`, `field`, `old_value`, `new_value`, `account`, `changed`)
    VALUES (OLD.`id`, 'deleted', OLD.`title`, NULL, USER(), NOW());

CREATE OR REPLACE TRIGGER `IssueHistory_IssueNote_insert` AFTER INSERT ON `IssueNote` FOR EACH ROW
    INSERT INTO `IssueHistory` (`issue_id`, `field`, `old_value`, `new_value`, `account`, `changed`)
    VALUES (NEW.`issue_id`, 'note', NULL, CAST(NEW.`id` AS CHAR), USER(), NOW());

CREATE OR REPLACE TRIGGER `IssueHistory_IssueNote_delete` AFTER DELETE ON `IssueNote` FOR EACH ROW
    INSERT INTO `IssueHistory` (`issue_id`, `field`, `old_value`, `new_value`, `account`, `changed`)
    VALUES (OLD.`issue_id`, 'note', CAST(OLD.`id` AS CHAR), NULL, USER(), NOW());

CREATE OR REPLACE TRIGGER `IssueHistory_IssueFile_insert` AFTER INSERT ON `IssueFile` FOR EACH ROW
    INSERT INTO `IssueHistory` (`issue_id`, `field`, `old_value`, `new_value`, `account`, `changed`)
    VALUES (NEW.`issue_id`, 'attachment', NULL, NEW.`filename`, USER(), NOW());

CREATE OR REPLACE TRIGGER `IssueHistory_IssueFile_delete` AFTER DELETE ON `IssueFile` FOR EACH ROW
    INSERT INTO `IssueHistory` (`issue_id`, `field`, `old_value`, `new_value`, `account`, `changed`)
    VALUES (OLD.`issue_id`, 'attachment', OLD.`filename`, NULL, USER(), NOW());
