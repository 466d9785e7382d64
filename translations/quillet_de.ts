<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutTexts</name>
    <message>
        <source>About ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> ver </source>
        <translation> Version </translation>
    </message>
    <message>
        <source>THIS SOFTWARE IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, WITHOUT LIMITATION, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ITS MAKER BE LIABLE FOR ANY SPECIAL, INCIDENTAL, INDIRECT OR CONSEQUENTIAL DAMAGES WHATSOEVER, INCLUDING LOSS OF USE, DATA OR PROFITS, ARISING OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.</source>
        <translation>DIESE SOFTWARE WIRD OHNE MÄNGELGEWÄHR UND OHNE JEDE AUSDRÜCKLICHE ODER STILLSCHWEIGENDE GEWÄHRLEISTUNG BEREITGESTELLT, EINSCHLIESSLICH, OHNE EINSCHRÄNKUNG, DER STILLSCHWEIGENDEN GEWÄHRLEISTUNG DER MARKTGÄNGIGKEIT UND DER EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. IHR HERSTELLER HAFTET IN KEINEM FALL FÜR BESONDERE, BEILÄUFIGE, MITTELBARE ODER FOLGESCHÄDEN GLEICH WELCHER ART, EINSCHLIESSLICH NUTZUNGS-, DATEN- ODER GEWINNAUSFALL, DIE AUS DER NUTZUNG ODER LEISTUNG DIESER SOFTWARE ODER IM ZUSAMMENHANG DAMIT ENTSTEHEN.</translation>
    </message>
    <message>
        <source>Warranty disclaimer</source>
        <translation>Gewährleistungsausschluss</translation>
    </message>
</context>
<context>
    <name>BaseEditTexts</name>
    <message>
        <source>SetRegEx failed:<byte value="xd"/>
</source>
        <translation>SetRegEx fehlgeschlagen:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>CollisionTexts</name>
    <message>
        <source>Issue %1 was changed by someone else after it was shown to you. Nothing has been stored yet. These fields now hold other values:</source>
        <translation>Issue %1 wurde von jemand anderem geändert, nachdem es Ihnen gezeigt wurde. Noch ist nichts gespeichert. Diese Felder enthalten jetzt andere Werte:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Shown to you</source>
        <translation>Ihnen gezeigt</translation>
    </message>
    <message>
        <source>Stored now</source>
        <translation>Jetzt gespeichert</translation>
    </message>
    <message>
        <source>&amp;Keep my changes</source>
        <translation>Meine Änderungen &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Take theirs</source>
        <translation>Die anderen ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Back to editing</source>
        <translation>&amp;Zurück zur Bearbeitung</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(niemand)</translation>
    </message>
    <message>
        <source>(user %1)</source>
        <translation>(Benutzer %1)</translation>
    </message>
    <message>
        <source>Changed fields</source>
        <translation>Geänderte Felder</translation>
    </message>
</context>
<context>
    <name>CommandLineTexts</name>
    <message>
        <source>Desktop client for a team&apos;s issue tracker kept in one shared MySQL or MariaDB database.</source>
        <translation>Desktop-Client für den Issue-Tracker eines Teams in einer gemeinsamen MySQL- oder MariaDB-Datenbank.</translation>
    </message>
    <message>
        <source>Keep the settings in DIR instead of the desktop&apos;s configuration folder.</source>
        <translation>Die Einstellungen in DIR statt im Konfigurationsordner des Desktops halten.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Show issue N when the window opens.</source>
        <translation>Issue N beim Öffnen des Fensters zeigen.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>The issue must be a positive number, not &quot;%1&quot;.</source>
        <translation>Das Issue muss eine positive Zahl sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>The settings folder must not be empty.</source>
        <translation>Der Ordner der Einstellungen darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>„%1 --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Print these options and end.</source>
        <translation>Diese Optionen ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
</context>
<context>
    <name>ConnectionBarTexts</name>
    <message>
        <source>No connection to %1: %2</source>
        <translation>Keine Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>the server does not answer.</source>
        <translation>der Server antwortet nicht.</translation>
    </message>
    <message>
        <source>the connection to the server was lost.</source>
        <translation>die Verbindung zum Server ist abgebrochen.</translation>
    </message>
    <message>
        <source>The database driver said: %1</source>
        <translation>Der Datenbanktreiber meldete: %1</translation>
    </message>
    <message>
        <source>Retr&amp;y</source>
        <translation>Erneut versuc&amp;hen</translation>
    </message>
    <message>
        <source>Settin&amp;gs…</source>
        <translation>Einstellun&amp;gen…</translation>
    </message>
    <message>
        <source>Connected to %1 again</source>
        <translation>Wieder mit %1 verbunden</translation>
    </message>
</context>
<context>
    <name>ConnectionSettingsTexts</name>
    <message>
        <source>Database Connection Settings</source>
        <translation>Verbindung zur Datenbank</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Last attempt: </source>
        <translation>Letzter Versuch: </translation>
    </message>
    <message>
        <source>Error: Server field cannot be empty! Please fill it in and try again.</source>
        <translation>Fehler: Das Feld Server darf nicht leer sein! Bitte füllen Sie es aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Database field cannot be empty! Please fill it in and try again.</source>
        <translation>Fehler: Das Feld Datenbank darf nicht leer sein! Bitte füllen Sie es aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Use &amp;TLS</source>
        <translation>&amp;TLS verwenden</translation>
    </message>
    <message>
        <source>&amp;Verify the server&apos;s certificate and name</source>
        <translation>Zertifikat und Namen des Servers &amp;prüfen</translation>
    </message>
    <message>
        <source>The TLS file %1 does not exist; nothing was sent to the server.</source>
        <translation>Die TLS-Datei %1 existiert nicht; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The TLS file %1 cannot be read; nothing was sent to the server.</source>
        <translation>Die TLS-Datei %1 kann nicht gelesen werden; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The TLS file %1 is not a certificate in PEM form; nothing was sent to the server.</source>
        <translation>Die TLS-Datei %1 ist kein Zertifikat im PEM-Format; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The TLS file %1 is not a private key in PEM form; nothing was sent to the server.</source>
        <translation>Die TLS-Datei %1 ist kein privater Schlüssel im PEM-Format; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>The server %1 does not offer TLS; the connection was closed before any statement was sent.</source>
        <translation>Der Server %1 bietet kein TLS an; die Verbindung wurde geschlossen, bevor eine Anweisung gesendet wurde.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>User&amp;name:</source>
        <translation>Benutzer&amp;name:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>CA &amp;certificate:</source>
        <translation>&amp;CA-Zertifikat:</translation>
    </message>
    <message>
        <source>Client cert&amp;ificate:</source>
        <translation>Client-Zert&amp;ifikat:</translation>
    </message>
    <message>
        <source>Client &amp;key:</source>
        <translation>Client-Schlüsse&amp;l:</translation>
    </message>
    <message>
        <source>Without TLS the password and all data cross the network readable to anyone on the way.</source>
        <translation>Ohne TLS gehen das Passwort und alle Daten für jeden auf dem Weg lesbar durch das Netz.</translation>
    </message>
    <message>
        <source>Error: %1 field cannot contain &apos;;&apos;, &apos;=&apos;, &apos;{&apos;, &apos;}&apos; or control characters! Please correct it and try again.</source>
        <translation>Fehler: Das Feld %1 darf weder „;“, „=“, „{“, „}“ noch Steuerzeichen enthalten! Bitte korrigieren Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The %1 setting contains &apos;;&apos;, &apos;=&apos;, &apos;{&apos;, &apos;}&apos; or a control character; nothing was sent to the server.</source>
        <translation>Die Einstellung %1 enthält „;“, „=“, „{“, „}“ oder ein Steuerzeichen; es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>CA certificate</source>
        <translation>CA-Zertifikat</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>Client-Zertifikat</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>Client-Schlüssel</translation>
    </message>
    <message>
        <source>The server %1 keeps its session from speaking utf8mb4; the connection was closed before any statement was sent.</source>
        <translation>Der Server %1 lässt seine Sitzung nicht utf8mb4 sprechen; die Verbindung wurde geschlossen, bevor eine Anweisung gesendet wurde.</translation>
    </message>
    <message>
        <source>No known authority signed the certificate of the server %1; nothing was sent to it. Its SHA-1 fingerprint is %2: trust it only when it is the one your administrator gives you.</source>
        <translation>Keine bekannte Zertifizierungsstelle hat das Zertifikat des Servers %1 signiert; es wurde nichts an ihn gesendet. Sein SHA-1-Fingerabdruck ist %2: vertrauen Sie ihm nur, wenn es der ist, den Ihnen Ihr Administrator nennt.</translation>
    </message>
    <message>
        <source>WARNING: the certificate of the server %1 has changed: the trusted one has the SHA-1 fingerprint %2, the one presented now %3. Someone may be between you and the server; nothing was sent to it. Trust the new one only when your administrator says that the change was theirs.</source>
        <translation>WARNUNG: Das Zertifikat des Servers %1 hat sich geändert: das vertraute hat den SHA-1-Fingerabdruck %2, das jetzt vorgelegte %3. Jemand könnte zwischen Ihnen und dem Server sein; es wurde nichts an ihn gesendet. Vertrauen Sie dem neuen nur, wenn Ihr Administrator sagt, dass die Änderung von ihm stammt.</translation>
    </message>
    <message>
        <source>T&amp;rust this certificate for this server</source>
        <translation>Diesem Zertifikat für diesen Server ve&amp;rtrauen</translation>
    </message>
</context>
<context>
    <name>DateTimeTexts</name>
    <message>
        <source>time value cannot be converted to local time</source>
        <translation>der Zeitwert kann nicht in Ortszeit umgerechnet werden</translation>
    </message>
</context>
<context>
    <name>FileAttachmentsTexts</name>
    <message>
        <source>Files attached to issue</source>
        <translation>Dateien des Issues</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not attached: %2.</source>
        <translation>„%1“ wurde nicht angehängt: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not deleted: %2.</source>
        <translation>„%1“ wurde nicht gelöscht: %2.</translation>
    </message>
    <message>
        <source>the current user is not registered in the database</source>
        <translation>der aktuelle Benutzer ist in der Datenbank nicht eingetragen</translation>
    </message>
    <message>
        <source>the database did not store it</source>
        <translation>die Datenbank hat sie nicht gespeichert</translation>
    </message>
    <message>
        <source>the stored name has no usable last part</source>
        <translation>der gespeicherte Name hat keinen brauchbaren letzten Teil</translation>
    </message>
    <message>
        <source>The time of &quot;%1&quot; cannot be shown: %2.</source>
        <translation>Die Zeit von „%1“ kann nicht angezeigt werden: %2.</translation>
    </message>
    <message>
        <source>MM/dd/yyyy HH:mm:ss</source>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>00/00/0000 00:00:00</source>
        <translation>00.00.0000 00:00:00</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>&quot;%1&quot; may or may not be attached: the connection to the database was lost while it was being stored, and no server could be asked whether it was. Adding it again asks first, so it is never attached twice.</source>
        <translation>„%1“ ist vielleicht angehängt, vielleicht nicht: die Verbindung zur Datenbank ging verloren, während die Datei gespeichert wurde, und kein Server konnte gefragt werden, ob sie gespeichert ist. Erneutes Hinzufügen fragt zuerst nach, sie wird also nie doppelt angehängt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not read: %2.</source>
        <translation>„%1“ wurde nicht gelesen: %2.</translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>FileErrorTexts</name>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be created: %2.</source>
        <translation>Die Datei „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>the folder is not private to this user</source>
        <translation>der Ordner gehört nicht allein diesem Benutzer</translation>
    </message>
</context>
<context>
    <name>IssueCodes</name>
    <message>
        <source>Assigned</source>
        <translation>Zugewiesen</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Need info</source>
        <translation>Rückfrage</translation>
    </message>
    <message>
        <source>Not a bug</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
</context>
<context>
    <name>IssueHistoryTexts</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>user #%1</source>
        <translation>Benutzer #%1</translation>
    </message>
    <message>
        <source>note #%1</source>
        <translation>Notiz #%1</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>changed by %1 at %2</source>
        <translation>geändert von %1 am %2</translation>
    </message>
    <message>
        <source>1 issue changed —</source>
        <translation>1 Issue geändert —</translation>
    </message>
    <message>
        <source>%1 issues changed —</source>
        <translation>%1 Issues geändert —</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Issue %1 was changed meanwhile by %2: %3</source>
        <translation>Issue %1 wurde inzwischen von %2 geändert: %3</translation>
    </message>
</context>
<context>
    <name>IssueHtmlTexts</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>HTML documents (*.html)</source>
        <translation>HTML-Dokumente (*.html)</translation>
    </message>
</context>
<context>
    <name>KeyringQuestionTexts</name>
    <message>
        <source>The database password is kept in the settings file, where anyone who can read the file can recover it. Keep it in your desktop&apos;s keyring instead, where your login protects it?

Choose No to keep it in the settings file; you will not be asked again.</source>
        <translation>Das Datenbankpasswort steht in der Einstellungsdatei, aus der es jeder wiederherstellen kann, der die Datei lesen kann. Soll es stattdessen im Schlüsselbund Ihres Desktops aufbewahrt werden, wo Ihre Anmeldung es schützt?

Wählen Sie Nein, um es in der Einstellungsdatei zu belassen; Sie werden nicht noch einmal gefragt.</translation>
    </message>
</context>
<context>
    <name>ModelTexts</name>
    <message>
        <source>too large for the server: the file has %1 bytes, the largest file it accepts has %2 bytes</source>
        <translation>zu groß für den Server: die Datei hat %1 Bytes, die größte Datei, die er annimmt, hat %2 Bytes</translation>
    </message>
    <message>
        <source>stored time cannot be converted</source>
        <translation>eine gespeicherte Zeit kann nicht umgerechnet werden</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>%1 %2 ...</source>
        <translation>%1 %2 ...</translation>
    </message>
    <message>
        <source>%1 ...</source>
        <translation>%1 ...</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
    <message>
        <source>Time elapsed: %1:%2</source>
        <translation>Vergangene Zeit: %1:%2</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Storing</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Searching the issues</source>
        <translation>Suche in den Issues</translation>
    </message>
    <message>
        <source>issue %1</source>
        <translation>Issue %1</translation>
    </message>
    <message>
        <source>Counting the matches</source>
        <translation>Die Treffer werden gezählt</translation>
    </message>
</context>
<context>
    <name>QuilletDlgTexts</name>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>Ch&amp;ange</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Save as ...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>Dr&amp;ucken ...</translation>
    </message>
    <message>
        <source>Exit (Esc)</source>
        <translation>Beenden (Esc)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Attachments:</source>
        <translation>&amp;Anhänge:</translation>
    </message>
    <message>
        <source>Reload the newest issues (F5)</source>
        <translation>Die neuesten Issues neu laden (F5)</translation>
    </message>
    <message>
        <source>Search with the form&apos;s fields as criteria (Ctrl+F)</source>
        <translation>Mit den Feldern des Formulars als Kriterien suchen (Strg+F)</translation>
    </message>
    <message>
        <source>New issue (Ctrl+N); Insert it (Ctrl+Return)</source>
        <translation>Neues Issue (Strg+N); einfügen (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Change the issue (Ctrl+E or F2); Update it (Ctrl+Return)</source>
        <translation>Das Issue ändern (Strg+E oder F2); übernehmen (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Save the issue as an HTML page (Ctrl+S)</source>
        <translation>Das Issue als HTML-Seite speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Exit; while a new or changed issue is entered, Cancel (Esc)</source>
        <translation>Beenden; während ein neues oder geändertes Issue eingegeben wird, abbrechen (Esc)</translation>
    </message>
    <message>
        <source>ID#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Issue ID</source>
        <translation>Issue-Nr.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Wichtigkeit</translation>
    </message>
    <message>
        <source>Assigned To</source>
        <translation>Zugewiesen an</translation>
    </message>
    <message>
        <source>Window menu</source>
        <translation>Fenstermenü</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>&amp;Settings ...</source>
        <translation>&amp;Einstellungen ...</translation>
    </message>
    <message>
        <source>%1 %2 wrote:

%3

</source>
        <translation>%1 schrieb %2:

%3

</translation>
    </message>
    <message>
        <source>Error: Title field cannot be empty! Please fill it in and try again.</source>
        <translation>Fehler: Das Feld Titel darf nicht leer sein! Bitte füllen Sie es aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Product field cannot be empty! Please fill it in and try again.</source>
        <translation>Fehler: Das Feld Produkt darf nicht leer sein! Bitte füllen Sie es aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Component field cannot be empty! Please fill it in and try again.</source>
        <translation>Fehler: Das Feld Komponente darf nicht leer sein! Bitte füllen Sie es aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Version field cannot be empty! Please fill it in and try again.</source>
        <translation>Fehler: Das Feld Version darf nicht leer sein! Bitte füllen Sie es aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Platform field cannot be empty! Please fill it in and try again.</source>
        <translation>Fehler: Das Feld Plattform darf nicht leer sein! Bitte füllen Sie es aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Status field cannot be null! Please select one and try again.</source>
        <translation>Fehler: Das Feld Status darf nicht leer sein! Bitte wählen Sie einen aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Importance field cannot be null! Please select one and try again.</source>
        <translation>Fehler: Das Feld Wichtigkeit darf nicht leer sein! Bitte wählen Sie eine aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Reported By field cannot be empty! Please select one and try again.</source>
        <translation>Fehler: Das Feld Gemeldet von darf nicht leer sein! Bitte wählen Sie jemanden aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Assigned To field cannot be empty! Please select one and try again.</source>
        <translation>Fehler: Das Feld Zugewiesen an darf nicht leer sein! Bitte wählen Sie jemanden aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: QA Contact field cannot be empty! Please select one and try again.</source>
        <translation>Fehler: Das Feld QS-Kontakt darf nicht leer sein! Bitte wählen Sie jemanden aus und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: The issue could not be stored in the database, so nothing was saved. Your entries are still in the form: please check them and try again.</source>
        <translation>Fehler: Das Issue konnte nicht in der Datenbank gespeichert werden, es wurde also nichts gesichert. Ihre Eingaben stehen noch im Formular: bitte prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: The issues could not be read from the database, so the list may be empty or old.</source>
        <translation>Fehler: Die Issues konnten nicht aus der Datenbank gelesen werden; die Liste kann leer oder veraltet sein.</translation>
    </message>
    <message>
        <source>Error: The attachments, notes or Blocks list of issue %1 could not be read from the database, so the form shows the issue without them.</source>
        <translation>Fehler: Die Anhänge, Notizen oder die Blockiert-Liste von Issue %1 konnten nicht aus der Datenbank gelesen werden; das Formular zeigt das Issue ohne sie.</translation>
    </message>
    <message>
        <source>Error: The search could not be run in the database, so nothing was found.</source>
        <translation>Fehler: Die Suche konnte in der Datenbank nicht ausgeführt werden, es wurde also nichts gefunden.</translation>
    </message>
    <message>
        <source>Error: The connection to the database was lost while the issue was being stored, and no server could be asked whether it was. Your entries are still in the form: when you store them again, the client first looks whether the issue is already there, so it is never stored twice.</source>
        <translation>Fehler: Die Verbindung zur Datenbank ging verloren, während das Issue gespeichert wurde, und kein Server konnte gefragt werden, ob es gespeichert ist. Ihre Eingaben stehen noch im Formular: wenn Sie sie erneut speichern, sieht der Client zuerst nach, ob das Issue schon da ist, es wird also nie doppelt gespeichert.</translation>
    </message>
    <message>
        <source>Issue %1 was deleted by someone else, so nothing was stored and no note was saved. The list now shows the issues as they are stored.</source>
        <translation>Issue %1 wurde von jemand anderem gelöscht; es wurde nichts gespeichert und keine Notiz gesichert. Die Liste zeigt die Issues jetzt so, wie sie gespeichert sind.</translation>
    </message>
    <message>
        <source>The issue was stored, but your note was not. It is still in the notes box: press Update to try again.</source>
        <translation>Das Issue wurde gespeichert, Ihre Notiz aber nicht. Sie steht noch im Notizfeld: drücken Sie Übernehmen, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>The issue was stored, but the connection was lost while your note was being stored, and no server could be asked whether it was. It is still in the notes box: press Update to try again; the client first looks whether it is already there.</source>
        <translation>Das Issue wurde gespeichert, aber die Verbindung ging verloren, während Ihre Notiz gespeichert wurde, und kein Server konnte gefragt werden, ob sie gespeichert ist. Sie steht noch im Notizfeld: drücken Sie Übernehmen, um es erneut zu versuchen; der Client sieht zuerst nach, ob sie schon da ist.</translation>
    </message>
    <message>
        <source>

The database said: %1</source>
        <translation>

Die Datenbank meldete: %1</translation>
    </message>
    <message>
        <source>Error: A date stored in the database cannot be read (%1). The operation was stopped.</source>
        <translation>Fehler: Ein in der Datenbank gespeichertes Datum kann nicht gelesen werden (%1). Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Titl&amp;e:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Pr&amp;oduct:</source>
        <translation>Pr&amp;odukt:</translation>
    </message>
    <message>
        <source>Co&amp;mponent:</source>
        <translation>Ko&amp;mponente:</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Version:</translation>
    </message>
    <message>
        <source>Plat&amp;form:</source>
        <translation>Plattfor&amp;m:</translation>
    </message>
    <message>
        <source>S&amp;tatus:</source>
        <translation>Stat&amp;us:</translation>
    </message>
    <message>
        <source>Import&amp;ance:</source>
        <translation>&amp;Wichtigkeit:</translation>
    </message>
    <message>
        <source>M&amp;ilestone:</source>
        <translation>Me&amp;ilenstein:</translation>
    </message>
    <message>
        <source>Reported &amp;By:</source>
        <translation>&amp;Gemeldet von:</translation>
    </message>
    <message>
        <source>Assi&amp;gned To:</source>
        <translation>Zugewiesen &amp;an:</translation>
    </message>
    <message>
        <source>&amp;QA Contact:</source>
        <translation>&amp;QS-Kontakt:</translation>
    </message>
    <message>
        <source>&amp;Depends on:</source>
        <translation>Hängt a&amp;b von:</translation>
    </message>
    <message>
        <source>Bloc&amp;ks:</source>
        <translation>B&amp;lockiert:</translation>
    </message>
    <message>
        <source>CC &amp;List:</source>
        <translation>CC-&amp;Liste:</translation>
    </message>
    <message>
        <source>Issue number</source>
        <translation>Issue-Nummer</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>The issue&apos;s thread of notes; while an issue is entered or changed, the new note</source>
        <translation>Die Notizen des Issues; während ein Issue eingegeben oder geändert wird, die neue Notiz</translation>
    </message>
    <message>
        <source>Numbers of the issues this one depends on, separated by spaces</source>
        <translation>Nummern der Issues, von denen dieses abhängt, durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>Numbers of the issues that depend on this one</source>
        <translation>Nummern der Issues, die von diesem abhängen</translation>
    </message>
    <message>
        <source>E-mail addresses separated by spaces</source>
        <translation>E-Mail-Adressen, durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>Issues</source>
        <translation>Issues</translation>
    </message>
    <message>
        <source>&apos;On&apos; MMMM dd, yyyy &apos;at&apos; HH:mm:ss</source>
        <translation>&apos;Am&apos; dd. MMMM yyyy &apos;um&apos; HH:mm:ss</translation>
    </message>
    <message>
        <source>Issue %1 is not among the issues listed, so it is not shown.</source>
        <translation>Issue %1 ist nicht unter den aufgelisteten Issues und wird daher nicht gezeigt.</translation>
    </message>
    <message>
        <source>Error: The %1 field holds half of a character, which the database cannot store, so nothing was saved. Your entries are still in the form: please correct that field and try again.</source>
        <translation>Fehler: Das Feld %1 enthält ein halbes Zeichen, das die Datenbank nicht speichern kann, es wurde also nichts gesichert. Ihre Eingaben stehen noch im Formular: bitte korrigieren Sie dieses Feld und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: The issue was not stored: the database still holds it as it was shown, but took none of your changes. Your entries are still in the form: please check them and try again.</source>
        <translation>Fehler: Das Issue wurde nicht gespeichert: die Datenbank hält es noch so, wie es gezeigt wurde, hat aber keine Ihrer Änderungen übernommen. Ihre Eingaben stehen noch im Formular: bitte prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>[This note holds %1 and was not loaded: &quot;Load anyway&quot; (Ctrl+L) in this box shows it.]</source>
        <translation>[Diese Notiz enthält %1 und wurde nicht geladen: „Trotzdem laden“ (Strg+L) in diesem Feld zeigt sie.]</translation>
    </message>
    <message>
        <source>Load anyway</source>
        <translation>Trotzdem laden</translation>
    </message>
    <message>
        <source>Error: The notes of issue %1 could not be read from the database.</source>
        <translation>Fehler: Die Notizen von Issue %1 konnten nicht aus der Datenbank gelesen werden.</translation>
    </message>
    <message>
        <source>Your changes to issue %1 and the note you typed are not stored yet. Save them before going on?</source>
        <translation>Ihre Änderungen an Issue %1 und die eingegebene Notiz sind noch nicht gespeichert. Vor dem Weitermachen speichern?</translation>
    </message>
    <message>
        <source>The new issue you typed is not stored yet. Save it before going on?</source>
        <translation>Das eingegebene neue Issue ist noch nicht gespeichert. Vor dem Weitermachen speichern?</translation>
    </message>
    <message>
        <source>A note you typed for issue %1 was never stored: the client ended before. Put it back into the notes box?</source>
        <translation>Eine Notiz, die Sie für Issue %1 eingegeben haben, wurde nie gespeichert: der Client wurde vorher beendet. Wieder in das Notizfeld einsetzen?</translation>
    </message>
    <message>
        <source>A note you typed for a new issue was never stored: the client ended before. Put it back into the notes box?</source>
        <translation>Eine Notiz, die Sie für ein neues Issue eingegeben haben, wurde nie gespeichert: der Client wurde vorher beendet. Wieder in das Notizfeld einsetzen?</translation>
    </message>
    <message>
        <source>Issue %1 stored</source>
        <translation>Issue %1 gespeichert</translation>
    </message>
    <message>
        <source>1 issue found</source>
        <translation>1 Issue gefunden</translation>
    </message>
    <message>
        <source>%1 issues found</source>
        <translation>%1 Issues gefunden</translation>
    </message>
    <message>
        <source>Error: Depends on takes issue numbers separated by single spaces (such as 12 14)! Please correct it and try again.</source>
        <translation>Fehler: Das Feld Hängt ab von nimmt Issue-Nummern, getrennt durch einzelne Leerzeichen (etwa 12 14)! Bitte korrigieren Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: CC List takes e-mail addresses separated by single spaces (such as ada@example.org bob@example.org)! Please correct it and try again.</source>
        <translation>Fehler: Das Feld CC-Liste nimmt E-Mail-Adressen, getrennt durch einzelne Leerzeichen (etwa ada@example.org bob@example.org)! Bitte korrigieren Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error: Depends on names issues that do not exist: %1! Please correct it and try again.</source>
        <translation>Fehler: Das Feld Hängt ab von nennt Issues, die es nicht gibt: %1! Bitte korrigieren Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation>Bitte ausfüllen</translation>
    </message>
    <message>
        <source>Please select one</source>
        <translation>Bitte einen wählen</translation>
    </message>
    <message>
        <source>Only issue numbers, one space apart</source>
        <translation>Nur Issue-Nummern, je ein Leerzeichen dazwischen</translation>
    </message>
    <message>
        <source>Only e-mail addresses, one space apart</source>
        <translation>Nur E-Mail-Adressen, je ein Leerzeichen dazwischen</translation>
    </message>
    <message>
        <source>No issue %1</source>
        <translation>Kein Issue %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Issue</source>
        <translation>&amp;Issue</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Insert or Up&amp;date</source>
        <translation>Einfügen oder A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>A&amp;ttachments ...</source>
        <translation>A&amp;nhänge ...</translation>
    </message>
    <message>
        <source>Print pre&amp;view ...</source>
        <translation>Druck&amp;vorschau ...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>A&amp;lles auswählen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Issue %1: %2 – %3</source>
        <translation>Issue %1: %2 – %3</translation>
    </message>
    <message>
        <source>New issue – %1</source>
        <translation>Neues Issue – %1</translation>
    </message>
    <message>
        <source>Thread of notes</source>
        <translation>Verlauf der Notizen</translation>
    </message>
    <message>
        <source>The notes of the issue being changed, above the new note</source>
        <translation>Die Notizen des Issues, das geändert wird, über der neuen Notiz</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Issue %1 sent to the printer</source>
        <translation>Issue %1 an den Drucker gesendet</translation>
    </message>
    <message>
        <source>Stored now: %1</source>
        <translation>Jetzt gespeichert: %1</translation>
    </message>
    <message>
        <source>No issue matches</source>
        <translation>Kein Issue passt</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>S&amp;ortierung</translation>
    </message>
    <message>
        <source>By &amp;ID</source>
        <translation>Nach &amp;ID</translation>
    </message>
    <message>
        <source>By &amp;title</source>
        <translation>Nach &amp;Titel</translation>
    </message>
    <message>
        <source>By &amp;status</source>
        <translation>Nach &amp;Status</translation>
    </message>
    <message>
        <source>By i&amp;mportance</source>
        <translation>Nach &amp;Wichtigkeit</translation>
    </message>
    <message>
        <source>By &amp;assignee</source>
        <translation>Nach &amp;Zuständigem</translation>
    </message>
    <message>
        <source>By last &amp;change</source>
        <translation>Nach letzter Ä&amp;nderung</translation>
    </message>
    <message>
        <source>Issues listed: %1 of %2</source>
        <translation>Aufgelistete Issues: %1 von %2</translation>
    </message>
    <message>
        <source>Issues listed: %1</source>
        <translation>Aufgelistete Issues: %1</translation>
    </message>
    <message>
        <source>Issues listed: %1, more follow</source>
        <translation>Aufgelistete Issues: %1, weitere folgen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr zeigen</translation>
    </message>
    <message>
        <source>List the next 100 issues (also by scrolling to the end of the list)</source>
        <translation>Die nächsten 100 Issues auflisten (auch durch Blättern ans Ende der Liste)</translation>
    </message>
    <message>
        <source>There is no issue %1.</source>
        <translation>Es gibt kein Issue %1.</translation>
    </message>
    <message>
        <source>A user of the saved search &quot;%1&quot; is no longer in the user list, so the search goes without that user.</source>
        <translation>Ein Benutzer der gespeicherten Suche „%1“ ist nicht mehr in der Benutzerliste, daher sucht die Suche ohne diesen Benutzer.</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Weitere Befehle</translation>
    </message>
</context>
<context>
    <name>SavedSearchesTexts</name>
    <message>
        <source>Saved s&amp;earches</source>
        <translation>Gespeicherte S&amp;uchen</translation>
    </message>
    <message>
        <source>&amp;Keep this search ...</source>
        <translation>Diese Suche &amp;behalten ...</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>(no search kept)</source>
        <translation>(keine Suche gespeichert)</translation>
    </message>
    <message>
        <source>Keep the search</source>
        <translation>Die Suche behalten</translation>
    </message>
    <message>
        <source>Rename the search</source>
        <translation>Die Suche umbenennen</translation>
    </message>
    <message>
        <source>Name of the search:</source>
        <translation>Name der Suche:</translation>
    </message>
    <message>
        <source>The form holds no criterion to keep: type or choose what to search for first.</source>
        <translation>Das Formular enthält kein Kriterium, das sich behalten ließe: geben Sie zuerst ein oder wählen Sie, wonach gesucht werden soll.</translation>
    </message>
    <message>
        <source>A search named &quot;%1&quot; is kept already. Replace it with the criteria of the form?</source>
        <translation>Eine Suche namens „%1“ ist bereits gespeichert. Durch die Kriterien des Formulars ersetzen?</translation>
    </message>
    <message>
        <source>A search named &quot;%1&quot; is kept already, so the search was not renamed.</source>
        <translation>Eine Suche namens „%1“ ist bereits gespeichert, daher wurde die Suche nicht umbenannt.</translation>
    </message>
    <message>
        <source>Delete the saved search &quot;%1&quot;?</source>
        <translation>Die gespeicherte Suche „%1“ löschen?</translation>
    </message>
    <message>
        <source>Error: The saved searches could not be written to the settings file, so nothing was changed.</source>
        <translation>Fehler: Die gespeicherten Suchen konnten nicht in die Einstellungsdatei geschrieben werden, daher wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>UserConfigurationTexts</name>
    <message>
        <source>User Settings ...</source>
        <translation>Benutzereinstellungen ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error: Your settings could not be stored in the database: %1</source>
        <translation>Fehler: Ihre Einstellungen konnten nicht in der Datenbank gespeichert werden: %1</translation>
    </message>
    <message>
        <source>My &amp;name:</source>
        <translation>Mein &amp;Name:</translation>
    </message>
    <message>
        <source>My &amp;e-mail:</source>
        <translation>Meine &amp;E-Mail:</translation>
    </message>
    <message>
        <source>&amp;send me notification e-mails (based on the global settings of the system)</source>
        <translation>Benachrichtigungen per E-Mail &amp;senden (nach den globalen Einstellungen des Systems)</translation>
    </message>
    <message>
        <source>SMTP &amp;config</source>
        <translation>SMTP-&amp;Konfiguration</translation>
    </message>
    <message>
        <source>Not a whole e-mail address</source>
        <translation>Keine vollständige E-Mail-Adresse</translation>
    </message>
</context>
</TS>
