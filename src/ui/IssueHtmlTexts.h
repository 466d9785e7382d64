#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// The texts of the HTML export: the save dialog and the page, line by line.
// Lines with placeholders are printf formats (%u, %s, %% for one percent sign).
namespace IssueHtmlTexts {

inline constexpr char Context[] = "IssueHtmlTexts";
using Text = TranslatableText<Context>;

inline const QString MessageCaption = QString::fromUtf16(Product::Name);
inline constexpr Text SaveCaption{QT_TR_NOOP("Save As")};
inline constexpr Text Filter{QT_TR_NOOP("HTML documents (*.html)")};
inline const QString DefaultSuffix = QStringLiteral("html");
inline constexpr char DefaultFileName[] = "Issue%.6u.html";

inline constexpr char DocType[] = "<!doctype html public \"-//W3C//DTD HTML 4.0 //EN\">\n";
inline constexpr char HtmlStart[] = "<html>\n";
inline constexpr char HeadStart[] = "<head>\n";
// First in the head, well inside the bytes a browser looks at before it decodes the page.
inline constexpr char CharsetDeclaration[] = "\t<meta charset=\"utf-8\">\n";
inline constexpr char Title[] = "\t<title>[Quillet] %u : %s</title>\n";
inline constexpr char HeadEnd[] = "</head>\n";
inline constexpr char BodyStart[] = "<body>\n";
inline constexpr char CenterStart[] = "\t<center>\n";
// Written as it stands: its percent sign is not a placeholder.
inline constexpr char TableStart[] =
    "\t<table width=\"90%\" border=\"0\" cellspacing=\"1\" cellpadding=\"1\" align=\"center\">\n";
inline constexpr char IdRow[] =
    "\t\t<tr><td width=\"10%%\" align=\"center\"><b>%u</b></td><td align=\"left\"><i>%s</i></td></tr>\n";
inline constexpr char ProductRow[] = "\t\t<tr><td align=\"center\">Product:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char ComponentRow[] = "\t\t<tr><td align=\"center\">Component:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char VersionRow[] = "\t\t<tr><td align=\"center\">Version:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char PlatformRow[] = "\t\t<tr><td align=\"center\">Platform:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char StatusRow[] = "\t\t<tr><td align=\"center\">Status:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char ImportanceRow[] =
    "\t\t<tr><td align=\"center\">Importance:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char MilestoneRow[] = "\t\t<tr><td align=\"center\">Milestone:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char ReporterLinkRow[] =
    "\t\t<tr><td align=\"center\">Reported By:</td><td align=\"left\"><a href=\"mailto:%s\">%s</a></td></tr>\n";
inline constexpr char ResolverLinkRow[] =
    "\t\t<tr><td align=\"center\">Assigned To:</td><td align=\"left\"><a href=\"mailto:%s\">%s</a></td></tr>\n";
inline constexpr char ConfirmerLinkRow[] =
    "\t\t<tr><td align=\"center\">QA Contact:</td><td align=\"left\"><a href=\"mailto:%s\">%s</a></td></tr>\n";
inline constexpr char ReporterRow[] = "\t\t<tr><td align=\"center\">Reported By:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char ResolverRow[] = "\t\t<tr><td align=\"center\">Assigned To:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char ConfirmerRow[] = "\t\t<tr><td align=\"center\">QA Contact:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char DependsOnRow[] = "\t\t<tr><td align=\"center\">Depends on:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char BlocksRow[] = "\t\t<tr><td align=\"center\">Blocks:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char CcListRow[] = "\t\t<tr><td align=\"center\">CC List:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char NotesRow[] =
    "\t\t<tr><td align=\"center\" valign=\"top\">Notes:</td><td align=\"left\">%s</td></tr>\n";
inline constexpr char TableEnd[] = "\t</table>\n";
inline constexpr char CenterEnd[] = "\t</center>\n";
inline constexpr char BodyEnd[] = "</body>\n";
inline constexpr char HtmlEnd[] = "</html>\n";

// Each line feed of the notes becomes a line break, the next line indented like the cell.
inline const QString NotesLineBreak = QStringLiteral("<br>\n\t\t\t");

} // namespace IssueHtmlTexts
