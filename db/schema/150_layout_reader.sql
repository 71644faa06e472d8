-- The role a label layout's stored query runs under (SET LOCAL ROLE, inside
-- a savepoint that is rolled back): it may read the schema family and call
-- its routines, and write nothing. Layout SQL is stored code that anyone who
-- may edit layouts can change, so it never runs with the printing user's
-- rights. Every user of the module reaches it through quelt_user.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quelt_layout_reader') THEN
        CREATE ROLE quelt_layout_reader NOLOGIN NOINHERIT;
    END IF;
END
$$;

GRANT quelt_layout_reader TO quelt_user;

DO $$
DECLARE
    s text;
BEGIN
    FOR s IN SELECT nspname FROM pg_namespace
              WHERE nspname LIKE 'quelt%' OR nspname LIKE 'pkg\_%'
    LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO quelt_layout_reader', s);
        EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO quelt_layout_reader', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO quelt_layout_reader', s);
    END LOOP;
END
$$;

-- Tables and schemas that later scripts create are readable too.
ALTER DEFAULT PRIVILEGES GRANT SELECT ON TABLES TO quelt_layout_reader;
ALTER DEFAULT PRIVILEGES GRANT USAGE ON SCHEMAS TO quelt_layout_reader;
