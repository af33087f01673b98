-- notlar.db: kept only because database compaction lists it; it holds no
-- tables. Setting the version makes sure a valid database file is written.
PRAGMA user_version = 1;
