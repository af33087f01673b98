#pragma once

// The start of the program, before its first window.

// Takes the program folder's shared lock for the running program. While
// another copy restores or compacts, a window says so and the start waits
// for it, trying again; the user may give up instead (false: the program
// ends). A folder whose lock cannot be taken for another reason still runs.
bool ProgramKilidiniAl();

// Brings the database files of an earlier version to today's schema, in a
// window that names the file and shows how far it has come. A file that
// cannot be brought over is told in words, and the program goes on with it
// as it was.
void VeritabanlariniGuncelle();
