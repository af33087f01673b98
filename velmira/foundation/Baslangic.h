#pragma once

// The start of the program, before its first window.

// Readies the program folder before any database file is opened and takes
// its shared lock for the running program (ProgramKlasorunuHazirla): a
// restore cut short is completed first. While another copy restores or
// compacts, or keeps a restore cut short from being completed, a window says
// so and the start waits, trying again; the user may give up instead, by its
// button or by closing it (false: the program ends). A restore cut short
// that cannot be completed is told in a message, and false comes back: the
// program ends without opening a database. A folder whose lock cannot be
// taken for another reason still runs.
bool ProgramKilidiniAl();

// Brings the database files of an earlier version to today's schema, in a
// window that names the file and shows how far it has come. A file that
// cannot be brought over is told in words, and the program goes on with it
// as it was.
void VeritabanlariniGuncelle();
