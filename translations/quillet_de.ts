<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutTexts</name>
    <message>
        <source>About ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ver </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THIS SOFTWARE IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, WITHOUT LIMITATION, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ITS MAKER BE LIABLE FOR ANY SPECIAL, INCIDENTAL, INDIRECT OR CONSEQUENTIAL DAMAGES WHATSOEVER, INCLUDING LOSS OF USE, DATA OR PROFITS, ARISING OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseEditTexts</name>
    <message>
        <source>SetRegEx failed:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollisionTexts</name>
    <message>
        <source>Issue %1 was changed by someone else after it was shown to you. Nothing has been stored yet. These fields now hold other values:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep my changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Take theirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back to editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(user %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineTexts</name>
    <message>
        <source>Desktop client for a team&apos;s issue tracker kept in one shared MySQL or MariaDB database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the settings in DIR instead of the desktop&apos;s configuration folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show issue N when the window opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The issue must be a positive number, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings folder must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsTexts</name>
    <message>
        <source>Database Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last attempt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Server field cannot be empty! Please fill it in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Database field cannot be empty! Please fill it in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify the server&apos;s certificate and name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client certificate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TLS file %1 does not exist; nothing was sent to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TLS file %1 cannot be read; nothing was sent to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TLS file %1 is not a certificate in PEM form; nothing was sent to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TLS file %1 is not a private key in PEM form; nothing was sent to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 does not offer TLS; the connection was closed before any statement was sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAttachmentsTexts</name>
    <message>
        <source>Files attached to issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not attached: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not deleted: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the current user is not registered in the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database did not store it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored name has no usable last part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of &quot;%1&quot; cannot be shown: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IssueCodes</name>
    <message>
        <source>Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IssueHtmlTexts</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML documents (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelTexts</name>
    <message>
        <source>too large for the server: the file has %1 bytes, the largest file it accepts has %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>%1 %2 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time elapsed: %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching the issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>issue %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuilletDlgTexts</name>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch&amp;ange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attachments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload the newest issues (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search with the form&apos;s fields as criteria (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New issue (Ctrl+N); Insert it (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the issue (Ctrl+E or F2); Update it (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the issue as an HTML page (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit; while a new or changed issue is entered, Cancel (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milestone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reported By:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QA Contact:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depends on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issue ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 wrote:

%3

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Title field cannot be empty! Please fill it in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Product field cannot be empty! Please fill it in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Component field cannot be empty! Please fill it in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Version field cannot be empty! Please fill it in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Platform field cannot be empty! Please fill it in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Status field cannot be null! Please select one and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Importance field cannot be null! Please select one and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Reported By field cannot be empty! Please select one and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Assigned To field cannot be empty! Please select one and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: QA Contact field cannot be empty! Please select one and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The issue could not be stored in the database, so nothing was saved. Your entries are still in the form: please check them and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The issues could not be read from the database, so the list may be empty or old.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The attachments, notes or Blocks list of issue %1 could not be read from the database, so the form shows the issue without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The search could not be run in the database, so nothing was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The connection to the database was lost while the issue was being stored, and no server could be asked whether it was. Your entries are still in the form: when you store them again, the client first looks whether the issue is already there, so it is never stored twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issue %1 was deleted by someone else, so nothing was stored and no note was saved. The list now shows the issues as they are stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The issue was stored, but your note was not. It is still in the notes box: press Update to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The issue was stored, but the connection was lost while your note was being stored, and no server could be asked whether it was. It is still in the notes box: press Update to try again; the client first looks whether it is already there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The database said: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: A date stored in the database cannot be read (%1). The operation was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserConfigurationTexts</name>
    <message>
        <source>User Settings ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send me notification e-mails (based on the global settings of the system)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Your settings could not be stored in the database: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
