-- The role the module's own connection enables with SET ROLE. Roles belong
-- to the cluster, so this runs once per cluster and again harmlessly.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quelt_user') THEN
        CREATE ROLE quelt_user NOLOGIN;
    END IF;
END
$$;
