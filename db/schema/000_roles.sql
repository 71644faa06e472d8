-- The role the module's own connection enables with SET ROLE. Roles belong
-- to the cluster, so this runs once per cluster and again harmlessly.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quelt_user') THEN
        CREATE ROLE quelt_user NOLOGIN;
    END IF;
END
$$;

-- Supervisors: login roles, members of quelt_user like the operators, and of
-- this role, which is what lets them release what an operator may not do
-- alone (a manual close of an order). The server checks it
-- (160_supervisor_release.sql), never the terminal.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quelt_supervisor') THEN
        CREATE ROLE quelt_supervisor NOLOGIN;
    END IF;
END
$$;
