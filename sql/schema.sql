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

-- The search index: for each text the issue search looks into (field 1 title,
-- 2 product, 3 component, 4 version, 5 platform, 6 milestone, 7 dependencies,
-- 8 CC list), one row per character position with the collation weights of the
-- (up to) three characters from there, kept by the triggers below. Weights, not
-- characters: two texts that LIKE finds equal character by character have the
-- same weights under the column's own collation, so a search narrows its
-- candidates to the issues holding the weights of its text, then runs the same
-- LIKE on those only. The row of IssueSearchState records that the issues
-- stored before the index existed have been added to it. Running this file
-- again leaves the tables above and their rows as they are.
CREATE TABLE IF NOT EXISTS `IssueSearchPosition` (
    `n` SMALLINT UNSIGNED NOT NULL,
    PRIMARY KEY (`n`)
) ENGINE=InnoDB;

INSERT IGNORE INTO `IssueSearchPosition`
SELECT 1 + `a`.`d` + 16 * `b`.`d` + 256 * `c`.`d` + 4096 * `e`.`d`
FROM (SELECT 0 AS `d` UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
      UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL SELECT 10
      UNION ALL SELECT 11 UNION ALL SELECT 12 UNION ALL SELECT 13 UNION ALL SELECT 14 UNION ALL SELECT 15) AS `a`
JOIN (SELECT 0 AS `d` UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
      UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL SELECT 10
      UNION ALL SELECT 11 UNION ALL SELECT 12 UNION ALL SELECT 13 UNION ALL SELECT 14 UNION ALL SELECT 15) AS `b`
JOIN (SELECT 0 AS `d` UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
      UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL SELECT 10
      UNION ALL SELECT 11 UNION ALL SELECT 12 UNION ALL SELECT 13 UNION ALL SELECT 14 UNION ALL SELECT 15) AS `c`
JOIN (SELECT 0 AS `d` UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
      UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL SELECT 10
      UNION ALL SELECT 11 UNION ALL SELECT 12 UNION ALL SELECT 13 UNION ALL SELECT 14 UNION ALL SELECT 15) AS `e`
WHERE 1 + `a`.`d` + 16 * `b`.`d` + 256 * `c`.`d` + 4096 * `e`.`d` <= 65535;

CREATE TABLE IF NOT EXISTS `IssueSearchState` (
    `complete` TINYINT UNSIGNED NOT NULL,
    PRIMARY KEY (`complete`)
) ENGINE=InnoDB;

CREATE TABLE IF NOT EXISTS `IssueSearchGram` (
    `field`    TINYINT UNSIGNED NOT NULL,
    `gram`     VARBINARY(255) NOT NULL,
    `issue_id` INT UNSIGNED NOT NULL,
    PRIMARY KEY (`field`, `gram`, `issue_id`)
) ENGINE=InnoDB;

-- The triggers come before the issues already stored are added, so that none
-- stored meanwhile is missed; weights added twice are kept once.
-- Each text by its field number: ELT(`field`, the eight texts).
CREATE TRIGGER IF NOT EXISTS `IssueSearch_IssueData_insert` AFTER INSERT ON `IssueData` FOR EACH ROW
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT `field`, `gram`, NEW.`id` FROM (
    SELECT `field`, WEIGHT_STRING(SUBSTRING(ELT(`field`, NEW.`title`, NEW.`product`, NEW.`component`, NEW.`version`, NEW.`platform`, NEW.`milestone`, NEW.`dependencies`, NEW.`distribution`), `n`, 3)) AS `gram`
    FROM (SELECT 1 AS `field` UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
          UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8) AS `fields`
    STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(ELT(`field`, NEW.`title`, NEW.`product`, NEW.`component`, NEW.`version`, NEW.`platform`, NEW.`milestone`, NEW.`dependencies`, NEW.`distribution`))
) AS `grams`
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;

CREATE TRIGGER IF NOT EXISTS `IssueSearch_IssueData_update_remove` AFTER UPDATE ON `IssueData` FOR EACH ROW
DELETE `IssueSearchGram` FROM `IssueSearchGram` JOIN (
    SELECT `field`, WEIGHT_STRING(SUBSTRING(ELT(`field`, OLD.`title`, OLD.`product`, OLD.`component`, OLD.`version`, OLD.`platform`, OLD.`milestone`, OLD.`dependencies`, OLD.`distribution`), `n`, 3)) AS `gram`
    FROM (SELECT 1 AS `field` UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
          UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8) AS `fields`
    STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(ELT(`field`, OLD.`title`, OLD.`product`, OLD.`component`, OLD.`version`, OLD.`platform`, OLD.`milestone`, OLD.`dependencies`, OLD.`distribution`))
    WHERE BINARY ELT(`field`, OLD.`title`, OLD.`product`, OLD.`component`, OLD.`version`, OLD.`platform`, OLD.`milestone`, OLD.`dependencies`, OLD.`distribution`) <> BINARY ELT(`field`, NEW.`title`, NEW.`product`, NEW.`component`, NEW.`version`, NEW.`platform`, NEW.`milestone`, NEW.`dependencies`, NEW.`distribution`)
) AS `grams`
    ON `IssueSearchGram`.`field` = `grams`.`field` AND `IssueSearchGram`.`gram` = `grams`.`gram`
    AND `IssueSearchGram`.`issue_id` = OLD.`id`;

CREATE TRIGGER IF NOT EXISTS `IssueSearch_IssueData_update_add` AFTER UPDATE ON `IssueData` FOR EACH ROW FOLLOWS `IssueSearch_IssueData_update_remove`
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT `field`, `gram`, NEW.`id` FROM (
    SELECT `field`, WEIGHT_STRING(SUBSTRING(ELT(`field`, NEW.`title`, NEW.`product`, NEW.`component`, NEW.`version`, NEW.`platform`, NEW.`milestone`, NEW.`dependencies`, NEW.`distribution`), `n`, 3)) AS `gram`
    FROM (SELECT 1 AS `field` UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
          UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8) AS `fields`
    STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(ELT(`field`, NEW.`title`, NEW.`product`, NEW.`component`, NEW.`version`, NEW.`platform`, NEW.`milestone`, NEW.`dependencies`, NEW.`distribution`))
    WHERE BINARY ELT(`field`, OLD.`title`, OLD.`product`, OLD.`component`, OLD.`version`, OLD.`platform`, OLD.`milestone`, OLD.`dependencies`, OLD.`distribution`) <> BINARY ELT(`field`, NEW.`title`, NEW.`product`, NEW.`component`, NEW.`version`, NEW.`platform`, NEW.`milestone`, NEW.`dependencies`, NEW.`distribution`)
) AS `grams`
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;

CREATE TRIGGER IF NOT EXISTS `IssueSearch_IssueData_delete` AFTER DELETE ON `IssueData` FOR EACH ROW
DELETE `IssueSearchGram` FROM `IssueSearchGram` JOIN (
    SELECT `field`, WEIGHT_STRING(SUBSTRING(ELT(`field`, OLD.`title`, OLD.`product`, OLD.`component`, OLD.`version`, OLD.`platform`, OLD.`milestone`, OLD.`dependencies`, OLD.`distribution`), `n`, 3)) AS `gram`
    FROM (SELECT 1 AS `field` UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
          UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8) AS `fields`
    STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(ELT(`field`, OLD.`title`, OLD.`product`, OLD.`component`, OLD.`version`, OLD.`platform`, OLD.`milestone`, OLD.`dependencies`, OLD.`distribution`))
) AS `grams`
    ON `IssueSearchGram`.`field` = `grams`.`field` AND `IssueSearchGram`.`gram` = `grams`.`gram`
    AND `IssueSearchGram`.`issue_id` = OLD.`id`;

-- The issues stored before the index existed, one text at a time (smaller
-- transactions, also for a cluster).
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT 1, WEIGHT_STRING(SUBSTRING(`title`, `n`, 3)), `id`
FROM `IssueData` STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(`title`)
WHERE NOT EXISTS (SELECT 1 FROM `IssueSearchState`)
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT 2, WEIGHT_STRING(SUBSTRING(`product`, `n`, 3)), `id`
FROM `IssueData` STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(`product`)
WHERE NOT EXISTS (SELECT 1 FROM `IssueSearchState`)
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT 3, WEIGHT_STRING(SUBSTRING(`component`, `n`, 3)), `id`
FROM `IssueData` STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(`component`)
WHERE NOT EXISTS (SELECT 1 FROM `IssueSearchState`)
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT 4, WEIGHT_STRING(SUBSTRING(`version`, `n`, 3)), `id`
FROM `IssueData` STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(`version`)
WHERE NOT EXISTS (SELECT 1 FROM `IssueSearchState`)
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT 5, WEIGHT_STRING(SUBSTRING(`platform`, `n`, 3)), `id`
FROM `IssueData` STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(`platform`)
WHERE NOT EXISTS (SELECT 1 FROM `IssueSearchState`)
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT 6, WEIGHT_STRING(SUBSTRING(`milestone`, `n`, 3)), `id`
FROM `IssueData` STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(`milestone`)
WHERE NOT EXISTS (SELECT 1 FROM `IssueSearchState`)
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT 7, WEIGHT_STRING(SUBSTRING(`dependencies`, `n`, 3)), `id`
FROM `IssueData` STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(`dependencies`)
WHERE NOT EXISTS (SELECT 1 FROM `IssueSearchState`)
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;
INSERT INTO `IssueSearchGram` (`field`, `gram`, `issue_id`)
SELECT 8, WEIGHT_STRING(SUBSTRING(`distribution`, `n`, 3)), `id`
FROM `IssueData` STRAIGHT_JOIN `IssueSearchPosition` ON `n` <= CHAR_LENGTH(`distribution`)
WHERE NOT EXISTS (SELECT 1 FROM `IssueSearchState`)
ON DUPLICATE KEY UPDATE `issue_id` = `IssueSearchGram`.`issue_id`;
INSERT IGNORE INTO `IssueSearchState` VALUES (1);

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
