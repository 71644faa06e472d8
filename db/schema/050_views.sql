-- Block history of a stock unit with reason and sector.
CREATE OR REPLACE VIEW quelt_pcp.v_hist_bloqueio_lote_entrada AS
SELECT h.id_lote_entrada,
       h.codigo_motivo_bloqueio,
       h.descricao_motivo_bloqueio,
       h.codigo_setor,
       h.descricao_setor_industria,
       h.mensagem_erro,
       h.mensagem_erro_pallet
  FROM quelt_pcp.hist_bloqueio_lote_entrada h;
