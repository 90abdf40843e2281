# SPDX-License-Identifier: GPL-3.0-or-later
# Writes CHANGELOG.md as the Debian changelog a native package carries: one entry for each
# "## <version> — <date>" section, newest first as there, each item rewrapped to Debian's width
# under its entry. A section without a date (the first release's) has no entry: a Debian entry
# must be dated.
# Set on the command line: package, and maintainer ("Name <address>").

function flush() {
  if (text == "") return
  wrap(text, first, rest)
  text = ""
}
# Prints words into lines of at most `width` characters, the first led by lead, the rest by more.
function wrap(words, lead, more,   n, parts, i, line) {
  n = split(words, parts, " ")
  line = lead
  for (i = 1; i <= n; i++) {
    if (line != lead && line != more && length(line) + 1 + length(parts[i]) > width) {
      body = body line "\n"
      line = more
    }
    line = (line == lead || line == more) ? line parts[i] : line " " parts[i]
  }
  body = body line "\n"
}
function close_entry(   command, stamp) {
  flush()
  if (entry_open) {
    # Releases of one day follow each other a minute apart, the newest last, as Debian wants
    # every entry later than the one before it.
    command = "date -u -R -d '" day " 12:00:00 UTC - " same_day[day]++ " minutes'"
    command | getline stamp
    close(command)
    printf "%s%s (%s) unstable; urgency=medium\n\n%s\n -- %s  %s\n", separator, package, version, body, maintainer, stamp
    separator = "\n"
  }
  entry_open = 0
  body = ""
}

BEGIN { width = 79 }
/^## / {
  close_entry()
  split($0, words, " ")
  version = words[2]
  entry_open = match($0, /[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]/)
  day = entry_open ? substr($0, RSTART, RLENGTH) : ""
  next
}
!entry_open { next }
/^### / { flush(); body = body (body == "" ? "" : "\n") "  [ " substr($0, 5) " ]\n"; next }
/^- / { flush(); first = "  * "; rest = "    "; text = substr($0, 3); next }
/^[ \t]*$/ { flush(); next }
{ sub(/^ +/, ""); if (text == "") { first = "  "; rest = "  " } text = text " " $0 }
END { close_entry() }
