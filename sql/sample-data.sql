-- A few users, issues, notes and attachments for the local default database.
-- The client registers the person running it on its first start.
-- Note and attachment contents are kept the way the client keeps them: the bytes
-- as hexadecimal digits, compressed by the server; a note's bytes are its UTF-16LE
-- text with a terminating zero unit.

INSERT INTO `IssueUser` VALUES
    (1, 'Alice Moreau', 'alice.moreau@example.com', 1),
    (2, 'Bruno Keller', 'bruno.keller@example.com', 0),
    (3, 'Chen Wei', 'chen.wei@example.com', 1),
    (4, 'Dana Okafor', 'dana.okafor@example.com', 0),
    (5, 'Emil Novak', '', 0);

INSERT INTO `IssueData` VALUES
    (1, 'Installer leaves an empty Start menu folder after removal', 'Quillet', 'Setup', '1.0', 'All',
        6, 2, '1.0.1', 2, 4, 1, '', 'alice.moreau@example.com', '2026-03-02 09:14:00'),
    (2, 'Connection dialog forgets the port after a failed attempt', 'Quillet', 'Connection', '1.0', 'All',
        5, 3, '1.1', 3, 2, 1, '', '', '2026-03-09 16:40:12'),
    (3, 'Notes lose their line breaks in the HTML export', 'Quillet', 'Export', '1.0', 'All',
        2, 2, '1.1', 1, 3, 4, '', 'chen.wei@example.com dana.okafor@example.com', '2026-04-14 11:05:47'),
    (4, 'Search by milestone ignores the Assigned To box', 'Quillet', 'Search', '1.1', 'All',
        3, 1, '1.2', 4, 3, 2, '2', '', '2026-05-20 08:31:09'),
    (5, 'Attachments larger than the server packet size fail silently', 'Quillet', 'Attachments', '1.1', 'All',
        1, 4, '1.2', 5, 2, 3, '', 'bruno.keller@example.com', '2026-06-03 13:22:58'),
    (6, 'Add a keyboard shortcut for Refresh', 'Quillet', 'Main window', '1.1', 'All',
        4, 1, '', 2, 1, 4, '', '', '2026-06-18 17:02:33'),
    (7, 'Blocks field stays empty after Update', 'Quillet', 'Main window', '1.2', 'All',
        2, 2, '1.2', 3, 4, 1, '4 5', '', '2026-07-07 10:48:20'),
    (8, 'Wait cursor stays after the connection dialog is cancelled', 'Quillet', 'Main window', '1.2', 'Linux',
        1, 5, '1.3', 1, 5, 3, '2', 'alice.moreau@example.com', '2026-08-11 15:19:44');

-- One note: issue, author, time, text.
DELIMITER //
CREATE PROCEDURE `AddSampleNote`(issue INT UNSIGNED, author INT UNSIGNED, stamp DATETIME, note TEXT)
BEGIN
    INSERT INTO `IssueNote` VALUES (DEFAULT, issue, author, LENGTH(CONVERT(note USING utf16le)) + 2, stamp,
        COMPRESS(CONCAT(HEX(CONVERT(note USING utf16le)), '0000')));
END //
DELIMITER ;

CALL `AddSampleNote`(1, 2, '2026-03-01 10:02:11',
    'After uninstalling, the folder "Quillet" is still in the Start menu, empty.');
CALL `AddSampleNote`(1, 4, '2026-03-02 09:14:00',
    'The uninstaller now removes the folder when it is empty.\nFixed in 1.0.1.');
CALL `AddSampleNote`(2, 3, '2026-03-08 14:20:05',
    'Steps:\n1. Enter a wrong password and press OK.\n2. The dialog opens again with port 3306 instead of the one typed.');
CALL `AddSampleNote`(2, 2, '2026-03-09 16:40:12', 'The dialog now shows the stored settings each time it opens.');
CALL `AddSampleNote`(3, 1, '2026-04-14 11:05:47',
    'A note with two paragraphs is exported as one line.\nSee the attached page.');
CALL `AddSampleNote`(4, 4, '2026-05-20 08:31:09', 'Looks like the user criterion is dropped when a milestone is given.');
CALL `AddSampleNote`(5, 5, '2026-06-03 13:22:58',
    'A 20 MB screenshot cannot be attached and no message says why.');
CALL `AddSampleNote`(6, 2, '2026-06-18 17:02:33', 'Alt+R already does this.');
CALL `AddSampleNote`(7, 3, '2026-07-07 10:48:20',
    'After pressing Update the Blocks field is empty until the issue is clicked again.');
CALL `AddSampleNote`(8, 1, '2026-08-11 09:01:15',
    'Cancel the connection dialog while the list loads: the cursor keeps the hourglass.');
CALL `AddSampleNote`(8, 5, '2026-08-11 15:19:44', 'Seen on Linux only. Assigned to me.');

DROP PROCEDURE `AddSampleNote`;

INSERT INTO `IssueFile` VALUES
    (DEFAULT, 3, 1, 'export.html', 65, '2026-04-14 11:06:30',
        COMPRESS(HEX('<html><body><p>First paragraph Second paragraph</p></body></html>')));
