/*
 * Builds the SQL that sets up the station network's database and adds stations to it. The schema
 * script creates the group role first, then the tables, the attempt columns taken from the local
 * history's column list, and the policies, grants and trigger that rest on them. A station's role
 * gets its rights solely through membership in that group, so the schema has to be in place before
 * StationRoleSql's statement or AddStation is run.
 */
#include "StationSchema.h"

#include "HistoryColumns.h"
#include "PgConnection.h"

namespace {

// The attempt's columns the network keeps: every key of the local history but its row number, which
// becomes local_id beside the station's role (network_station: the attempt's own `station` is the site's
// name for it, as typed) and the history file's identity.
std::string AttemptColumnsSql()
{
    // Each key becomes a nullable text column through its own ALTER TABLE, so a key added to the
    // local history later reaches an existing table on the next run. The indexes, the column grant
    // and the trigger name some of these columns, which is why this part stands before them.
    std::string sql;
    for (const THistoryColumn* column : HistoryKeyColumns())
        if (column->Role != EHistoryColumnRole::Id)
            sql += std::string("ALTER TABLE nimbrel_k5.attempts ADD COLUMN IF NOT EXISTS ") + column->Name + " text;\n";
    return sql;
}

}  // namespace

std::string StationSchemaSql()
{
    // One transaction, so a failure part way leaves the database as it was. Policies and the
    // trigger are dropped and made again, which also brings changed definitions to an existing
    // database. Stations may insert only the history column of histories, so its owner comes from
    // the current_user default. REVOKE ALL clears earlier table rights before the narrower grants:
    // an update can touch only ended, result and message. The trigger refuses any update once
    // ended is set, whatever role asks, while policies do not normally bind the table's owner.
    return std::string(R"(SET client_min_messages = warning;
BEGIN;
DO $$ BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'nimbrel_k5_station') THEN
        CREATE ROLE nimbrel_k5_station NOLOGIN;
    END IF;
END $$;
CREATE SCHEMA IF NOT EXISTS nimbrel_k5;
GRANT USAGE ON SCHEMA nimbrel_k5 TO nimbrel_k5_station;

-- Each programming history file the network has seen, and the station it belongs to: a copy of the
-- file on another station's machine is not taken for that station's own.
CREATE TABLE IF NOT EXISTS nimbrel_k5.histories (
    history text PRIMARY KEY,
    network_station name NOT NULL DEFAULT current_user,
    first_sync timestamptz NOT NULL DEFAULT now()
);
ALTER TABLE nimbrel_k5.histories ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS read_all ON nimbrel_k5.histories;
CREATE POLICY read_all ON nimbrel_k5.histories FOR SELECT TO nimbrel_k5_station USING (true);
DROP POLICY IF EXISTS insert_own ON nimbrel_k5.histories;
CREATE POLICY insert_own ON nimbrel_k5.histories FOR INSERT TO nimbrel_k5_station
    WITH CHECK (network_station = current_user);
GRANT SELECT, INSERT (history) ON nimbrel_k5.histories TO nimbrel_k5_station;

-- One row per attempt of a station's history, keyed by the station, the history file and the
-- attempt's id in it.
CREATE TABLE IF NOT EXISTS nimbrel_k5.attempts (
    network_station name NOT NULL DEFAULT current_user,
    history text NOT NULL REFERENCES nimbrel_k5.histories (history),
    local_id bigint NOT NULL,
    received timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (network_station, history, local_id)
);
)") + AttemptColumnsSql() +
           R"(CREATE INDEX IF NOT EXISTS attempts_by_sonde ON nimbrel_k5.attempts (sonde);
CREATE INDEX IF NOT EXISTS attempts_by_start ON nimbrel_k5.attempts (started);
ALTER TABLE nimbrel_k5.attempts ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS read_all ON nimbrel_k5.attempts;
CREATE POLICY read_all ON nimbrel_k5.attempts FOR SELECT TO nimbrel_k5_station USING (true);
DROP POLICY IF EXISTS insert_own ON nimbrel_k5.attempts;
CREATE POLICY insert_own ON nimbrel_k5.attempts FOR INSERT TO nimbrel_k5_station
    WITH CHECK (network_station = current_user AND EXISTS (
        SELECT FROM nimbrel_k5.histories h WHERE h.history = attempts.history AND h.network_station = current_user));
DROP POLICY IF EXISTS complete_own ON nimbrel_k5.attempts;
CREATE POLICY complete_own ON nimbrel_k5.attempts FOR UPDATE TO nimbrel_k5_station
    USING (network_station = current_user) WITH CHECK (network_station = current_user);
REVOKE ALL ON nimbrel_k5.attempts FROM nimbrel_k5_station;
GRANT SELECT, INSERT ON nimbrel_k5.attempts TO nimbrel_k5_station;
GRANT UPDATE (ended, result, message) ON nimbrel_k5.attempts TO nimbrel_k5_station;

-- An attempt is completed once: its end, result and message never change after.
CREATE OR REPLACE FUNCTION nimbrel_k5.complete_once() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF OLD.ended IS NOT NULL THEN
        RAISE EXCEPTION 'attempt % of history % is complete already', OLD.local_id, OLD.history;
    END IF;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS complete_once ON nimbrel_k5.attempts;
CREATE TRIGGER complete_once BEFORE UPDATE ON nimbrel_k5.attempts FOR EACH ROW EXECUTE FUNCTION nimbrel_k5.complete_once();
COMMIT;
)";
}

std::string StationRoleSql(const std::string& station)
{
    // For k5-north this gives CREATE ROLE "k5-north" LOGIN IN ROLE nimbrel_k5_station; which
    // PostgreSQL refuses if the role exists already.
    return "CREATE ROLE " + QuotedIdentifier(station) + " LOGIN IN ROLE nimbrel_k5_station;\n";
}

void AddStation(TPgConnection& connection, const std::string& station)
{
    // The query selects no columns; the number of rows alone tells whether the role exists.
    const bool exists = connection.Execute("SELECT FROM pg_roles WHERE rolname = $1", {station}).Rows() > 0;
    const TPgResult statement = connection.Execute(
        exists ? "SELECT format('GRANT nimbrel_k5_station TO %I', $1::text)"
               : "SELECT format('CREATE ROLE %I LOGIN IN ROLE nimbrel_k5_station', $1::text)",
        {station});
    connection.ExecuteScript(statement.Text(0, 0));
}
