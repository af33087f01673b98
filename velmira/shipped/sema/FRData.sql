-- FRData.db: holds only the report table, which the report engine drops and
-- creates again for every print; the shipped file is empty. Setting the
-- version makes sure a valid database file is written.
PRAGMA user_version = 1;
