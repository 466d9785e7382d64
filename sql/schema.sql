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
